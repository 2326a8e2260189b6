#pragma once

#include "dictionary/ilanguageloader.h"

#include <QObject>
#include <QString>

#include <memory>

class ConfigurationManagerLanguageLoader;
class IDatabaseManager;

// The process-wide language service published to QML as "LanguageLoader".
// QML texts append the always empty property "changed" so that they are
// evaluated again whenever another language was made active.
class LanguageLoader : public QObject, public ILanguageLoader
{
    Q_OBJECT
    Q_PROPERTY(QString changed READ changed NOTIFY hasChanged)

public:
    static LanguageLoader &instance();

    // Settings go to the program's settings unless others are given.
    explicit LanguageLoader(IDatabaseManager *settings = nullptr);
    ~LanguageLoader() override;

    QString changed() const { return QString(); }

    QList<QLocale> getAvailableLanguages() override;
    QLocale getCurrentLanguage(bool *isSet = nullptr) override;
    bool loadLanguage(const QLocale &locale, bool store) override;

signals:
    void hasChanged();

private:
    std::unique_ptr<ConfigurationManagerLanguageLoader> m_loader;
};
