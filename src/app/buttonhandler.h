#pragma once

#include <QObject>
#include <QVariant>
#include <QVector>

class NavigationManager;
class QEvent;

// Turns the unit's button and dial events into calls of the QML root's button
// functions ("upClicks", "downClicks", "buttonSelectPressed",
// "buttonBackPressed", "buttonMenuPressed"), into a key event for the item
// with the keyboard focus and into a key press posted to the HMI event hub,
// which the standby and access timers listen to. The dial is accelerated and
// gathers detents until they make a step. Input is off while the navigation
// manager is in a critical section and while the display is faded out; key
// presses are still posted then, so that the display wakes up.
//
// Outside the commissioning wizard (settings entry 45 "true"), Menu held with
// Select opens the installer access dialog and Menu held with Back the
// load-test menu, when a node offers the load test. A very long Menu press
// during the wizard leaves it for the connect-to-bus screen; a very long
// Select press goes to the QML root ("buttonVeryLongSelectPressed").
// Published to QML as "ButtonHandler". GUI thread only.
class ButtonHandler : public QObject
{
    Q_OBJECT

public:
    // Button ids of the input threads and the keyboard.
    enum Button { Unknown = 0, Up = 1, Down = 2, Select = 3, Back = 4, Menu = 5 };
    enum PressType { ShortPress = 1, DoublePress = 2, LongPress = 3 };

    // Not owned; the process's navigation manager in the program.
    explicit ButtonHandler(NavigationManager *navigationManager);
    ~ButtonHandler() override;

    // Rotation a dial step needs; 0 or less switches the dial off.
    void setAccelerationThreshold(double threshold) { m_accelerationThreshold = threshold; }
    bool isButtonInputDisabled() const { return m_inputDisabled; }

    // Follows the display's brightness state on the HMI event hub.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The dial should click.
    void MakeClick();

public slots:
    void disableButtonInput();
    void enableButtonInput();
    void handleButtonPressed(int buttonId, int pressType, unsigned int count);
    // Buttons pressed together.
    void handleButtonPressed(QVector<int> buttonIDs);
    void handleButtonVeryLongPressed(int buttonID);
    // The dial's encoder was lost: tells the user.
    void handleMagEncoderCrashed();
    // The screens' request {"makeClick": ...} when a rotating menu moves.
    void setDialClicker(QVariant modelObject);

private:
    // Steps the dial makes after turning by amount up (+1) or down (-1); 0
    // while the gathered rotation is within the threshold.
    int accumulate(int direction, double amount);
    // Pushes a new load-test menu unless no node offers the test or the
    // menu is on top already.
    void openLoadTestMenu();
    void deliver(int key, const char *rootFunction, const QVariant &argument, bool toFocusItem);

    double m_accumulatedRotation = 0.0;
    double m_accelerationThreshold = 15.0;
    bool m_inputDisabled = false;
    NavigationManager *m_navigationManager;
};
