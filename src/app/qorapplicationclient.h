#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class FontLoader;
class QGuiApplication;
class QorWatchDogHeartbeater;

// The life cycle of the product application: loads the fonts, publishes the
// first root-context properties, loads the entry QML file into the view,
// filters the view's events, keeps the watchdog heartbeat and calls the
// product class back when it initialises, becomes active and shuts down.
class QorApplicationClient : public QObject
{
    Q_OBJECT

public:
    QorApplicationClient(QGuiApplication *application, const QString &entryScreenPath);
    ~QorApplicationClient() override;

    // Called once by the product class's constructor, in this order.
    void setup();
    void activate();

    // Runs the event loop; its exit code.
    int exec();
    // Shuts the product down and ends the event loop with 111.
    void restart();

    Q_INVOKABLE void cWarn(const QString &warning);
    int getCurrentState() const { return m_state; }
    QByteArray OnProcessCANIP(const QString &sender, const QByteArray &handle, int auth, const QByteArray &payload);
    // A framework event for this unit, handed to the CANIP message handler;
    // answers an empty array.
    QByteArray OnProcessEvent(const QString &event, const QByteArray &payload);

    // Sees every event of the view first; passes all of them on.
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    virtual void cleanUp() = 0;
    virtual void On_initialize() = 0;
    virtual void On_active() = 0;
    virtual void On_shutdown() = 0;
    // Font files of the fonts directory to register; every "*.ttf" when empty.
    virtual QStringList getFontFiles();
    virtual QString getEntryScreenPath();

    QGuiApplication *application() const { return m_application; }
    QorWatchDogHeartbeater *heartbeater() const { return m_heartbeater; }

private:
    QGuiApplication *m_application;
    QorWatchDogHeartbeater *m_heartbeater = nullptr;
    int m_state = -1;
    FontLoader *m_fontLoader = nullptr;
    QString m_entryScreenPath;
};
