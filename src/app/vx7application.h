#pragma once

#include "app/qorapplicationclient.h"
#include "bus/busexecution.h"

#include <QString>
#include <QStringList>
#include <QVector>

class IBusQuery;

// The product application: registers the QML types, sets up the view through
// the client and wires the application's services together before the event
// loop starts. On a desktop computer the keyboard stands in for the unit's
// buttons and dial.
class VX7Application : public QorApplicationClient
{
    Q_OBJECT

public:
    // What one key press stands for.
    struct KeyboardAction
    {
        enum Kind {
            None,
            ButtonPress,       // button, press type, count
            ButtonCombination, // buttons pressed together
            VeryLongPress,     // button
            DialEncoderLost,
            WizardCompleted,   // settings entry 45 := value
            Screenshot,
        };
        Kind kind = None;
        int button = 0;
        int pressType = 0;
        unsigned int count = 0;
        QVector<int> buttons;
        QString value;
    };

    explicit VX7Application(QApplication *application);
    ~VX7Application() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    static KeyboardAction keyboardAction(int key);
    // "--demo" or "-d", exactly as written.
    static bool demoRequested(const QStringList &arguments);
    // The bus access of the given execution, owned by the parent.
    static IBusQuery *createBusQuery(BusExecution execution, QObject *parent);

public slots:
    // Ends the event loop with 0 on its next pass.
    void shutdownApplication();

protected:
    void cleanUp() override;
    void On_initialize() override;
    void On_active() override;
    void On_shutdown() override;
    QString getEntryScreenPath() override;
};
