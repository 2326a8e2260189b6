#pragma once

#include <QList>
#include <QStringList>
#include <QTranslator>

class QObject;

// The sample dictionary, the English menu texts and the menu descriptions of
// every screen layer, as menu tests build their rows on them. setUp in
// initTestCase, tearDown in cleanupTestCase.
class SampleMenus
{
public:
    bool setUp();
    void tearDown();

private:
    QTranslator m_translator;
};

// The class name of each row, in row order.
QStringList classesOf(const QList<QObject *> &rows);
