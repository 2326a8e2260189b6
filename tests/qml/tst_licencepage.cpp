#include "menus/licensenotice.h"
#include "pagefixture.h"
#include "reentryrecorder.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

// "LicenseInformationScreen" on the real entry screen: the notice uses the
// page below its heading, in whole lines.
class TestLicencePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theNoticeFillsThePageInWholeLines();

private:
    std::unique_ptr<PageFixture> m_pages;
};

void TestLicencePage::initTestCase()
{
    LicenseNotice::registerQmlType();
    m_pages = std::make_unique<PageFixture>();
}

void TestLicencePage::cleanupTestCase()
{
    m_pages->clear();
    m_pages.reset();
}

void TestLicencePage::theNoticeFillsThePageInWholeLines()
{
    QVERIFY(m_pages->show(std::make_shared<ReEntryRecorder>(), QStringLiteral("LicenseInformationScreen")));
    QQuickItem *page = m_pages->page();
    QQuickItem *notice = m_pages->find(QStringLiteral("notice"));
    QQuickItem *label = m_pages->find(QStringLiteral("verticalMarqueeLabel"));
    QVERIFY(notice && label);
    // The notice's text comes from the translations, which this test does not
    // load: a long text of its own stands in.
    notice->setProperty("text", QStringLiteral("This product uses a framework under a licence. ").repeated(12));
    const int lineHeight = notice->property("lineHeight").toInt();
    const int lines = notice->property("lines").toInt();
    QVERIFY(lineHeight >= label->property("font").value<QFont>().pixelSize());
    // Whole lines: the box is as high as its lines, and each line of the
    // text as high as a line of the box.
    QCOMPARE(notice->height(), qreal(lines * lineHeight));
    const int textLines = label->property("lineCount").toInt();
    QVERIFY(textLines > 1);
    QCOMPARE(label->property("contentHeight").toReal(), qreal(textLines * lineHeight));
    // Down to the bottom of the page, less than a line and a margin left.
    const qreal bottom = notice->mapToItem(page, QPointF(0, notice->height())).y();
    QVERIFY2(bottom <= page->height() && page->height() - bottom < lineHeight + 8,
             qPrintable(QStringLiteral("%1 of %2").arg(bottom).arg(page->height())));
    // The notice needs more lines than the page holds only when it scrolls.
    QCOMPARE(notice->property("scrolling").toBool(), textLines > lines);
}

TAVRINO_TEST_MAIN(TestLicencePage)
#include "tst_licencepage.moc"
