/*
 * Implements the configuration service's slots over the shared FrameworkStandIn sections. Each
 * slot first hands its method name and arguments to take, and only on Answer::Normal reads,
 * removes or stores the section; SetConfiguration then emits ConfigurationChanged.
 */
#include "configurationmanagerstandin.h"

#include "frameworkstandin.h"

QString ConfigurationManagerStandIn::GetConfiguration(const QString &ConfigName, const QString &ConfigPath)
{
    // Any answer other than Normal returns an empty string without looking at the sections.
    if (take(QStringLiteral("GetConfiguration"), {ConfigName, ConfigPath}) != Answer::Normal)
        return QString();
    QString text;
    // A missing section becomes an error reply only for a D-Bus call; a direct call just gets the
    // empty text.
    if (!m_state->section(ConfigName, ConfigPath, &text) && calledFromDBus())
        sendErrorReply(QString::fromLatin1(FrameworkStandIn::kDefaultErrorName) + QStringLiteral(".NoSection"),
                       QStringLiteral("No section %1 of %2").arg(ConfigPath, ConfigName));
    return text;
}

void ConfigurationManagerStandIn::ResetConfiguration(const QString &ConfigName)
{
    if (take(QStringLiteral("ResetConfiguration"), {ConfigName}) != Answer::Normal)
        return;
    m_state->removeSections(ConfigName);
}

void ConfigurationManagerStandIn::SetConfiguration(const QString &ConfigName, const QString &ConfigPath,
                                                   const QString &ConfigData, bool Replace)
{
    // Replace is passed as the text true or false so that it fits the string argument list.
    if (take(QStringLiteral("SetConfiguration"),
             {ConfigName, ConfigPath, ConfigData, Replace ? QStringLiteral("true") : QStringLiteral("false")})
        != Answer::Normal)
        return;
    // Whether to merge or replace is the real service's business; here the
    // text stored is the text served.
    m_state->setSection(ConfigName, ConfigPath, ConfigData);
    emit ConfigurationChanged(ConfigName, ConfigPath);
}
