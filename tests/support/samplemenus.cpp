/*
 * setUp opens the sample dictionary, registers the translation bundle and installs the English
 * translator, then rebuilds the menu descriptions from the registered screens. tearDown undoes
 * these steps in reverse order.
 */
#include "samplemenus.h"

#include "app/menudescriptionmanager.h"
#include "datapointbench.h"
#include "menus/menuscreens.h"

#include <QCoreApplication>
#include <QObject>
#include <QResource>

namespace {
const QString TranslationBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");
}

bool SampleMenus::setUp()
{
    // A failure stops setUp at that step and leaves the earlier steps in place, so tearDown is
    // still needed.
    if (!openSampleDictionary() || !QResource::registerResource(TranslationBundle)
        || !m_translator.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")))
        return false;
    QCoreApplication::installTranslator(&m_translator);
    // The reset comes before registerMenuScreens, so descriptions left by an earlier test case do
    // not mix in.
    MenuDescriptionManager::instance().resetForTesting();
    registerMenuScreens();
    MenuDescriptionManager::instance().createMenuDescriptions();
    return true;
}

void SampleMenus::tearDown()
{
    MenuDescriptionManager::instance().setCatalogue(nullptr);
    MenuDescriptionManager::instance().resetForTesting();
    QCoreApplication::removeTranslator(&m_translator);
    QResource::unregisterResource(TranslationBundle);
    closeSampleDictionary();
}

QStringList classesOf(const QList<QObject *> &rows)
{
    QStringList classes;
    for (QObject *row : rows)
        classes << QString::fromLatin1(row->metaObject()->className());
    return classes;
}
