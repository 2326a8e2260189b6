/*
 * Registers the compiled translation bundle and installs its English translator for the object's
 * lifetime, and the destructor undoes only the steps that succeeded.
 */
#include "englishtexts.h"

#include <QCoreApplication>
#include <QResource>

namespace {
// The path lies in the build folder and is fixed when the program is compiled.
const QString TranslationBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");
}

EnglishTexts::EnglishTexts()
    : m_registered(QResource::registerResource(TranslationBundle))
{
    // Each step runs only when the one before it succeeded: no load without the bundle, and no
    // install without a load.
    m_loaded = m_registered && m_translator.load(QStringLiteral(":/resources/translations/lang.en_GB.qm"))
               && QCoreApplication::installTranslator(&m_translator);
}

EnglishTexts::~EnglishTexts()
{
    // The translator is removed before the bundle it was loaded from is unregistered.
    if (m_loaded)
        QCoreApplication::removeTranslator(&m_translator);
    if (m_registered)
        QResource::unregisterResource(TranslationBundle);
}
