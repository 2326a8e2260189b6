#pragma once

#include <QTranslator>

// The program's English texts for as long as it lives: the compiled
// translation bundle registered and lang.en_GB.qm installed, so that a test
// reads a notice as the user does, with its arguments filled in. Check
// isLoaded() first.
class EnglishTexts
{
public:
    EnglishTexts();
    ~EnglishTexts();
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;

    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_registered = false;
    bool m_loaded = false;
};
