#pragma once

#include "app/qorapplicationclient.h"
#include "bus/busexecution.h"

#include <QEvent>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class ButtonHandler;
class DomainEventInteractionHandler;
class IBusQuery;
class IDatabaseManager;
class INode;
class NavigationManager;
class VX7ThreadController;

// The product application: registers the QML types, sets up the view through
// the client and wires the application's services together before the event
// loop starts, up to the connect-to-bus screen and the backlight. On a
// desktop computer the keyboard stands in for the unit's buttons and dial:
// a key goes through the thread controller, as a hardware button does.
class VX7Application : public QorApplicationClient
{
    Q_OBJECT

public:
    // The steps of start-up and shut-down, in the order start-up runs them.
    enum class Step {
        ThreadControllerPresent,
        StartThreads,
        ApplicationPresent,
        ReadLanguageSettings,
        SetDefaultLocale,
        LoadLanguage,
        CreateStatusBarModel,
        TakeNavigationManager,
        CreateEventHandlers,
        ChooseBusAccess,
        HandBusAccessToRegistry,
        UpdateOwnNodeId,
        DiscoverSystem,
        CreateConfigurationChangeHandler,
        ConnectConfigurationChangeHandler,
        HandFirstStructure,
        ChooseLocalTimeProvider,
        StartDaylightSavingTask,
        CreateTimeChangeHelper,
        CreateAccessHelper,
        CreateButtonHandler,
        ConnectButtons,
        ShowConnectToBusScreen,
        TurnBackLightOn,
        // Shut-down.
        TurnBackLightOff,
        StopThreads,
        DeleteThreadController,
    };
    Q_ENUM(Step)
    // Told of each step as it has run; tests and probes follow start-up
    // with it. Process-wide; an empty one stops recording.
    using StepRecorder = std::function<void(Step)>;
    static void setStepRecorder(StepRecorder recorder);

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

    explicit VX7Application(QGuiApplication *application);
    ~VX7Application() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    static KeyboardAction keyboardAction(int key);
    // Whether keys 8 and 9 may change settings entry 45. A unit that has a
    // keyboard of its own turns them off in its device configuration
    // ("KeyboardSetsWizardCompleted": "false"); on by default.
    static bool keyboardSetsWizardCompleted();
    // "--demo" or "-d", exactly as written.
    static bool demoRequested(const QStringList &arguments);
    // The unit has no pointer, and outside the demo no page takes one: the
    // pointer entering or leaving the window is dropped there, so that the
    // view does not ask the display server where the pointer is.
    static bool dropsPointerCrossing(QEvent::Type type, bool demo);
    // The bus access of the given execution, owned by the parent.
    static IBusQuery *createBusQuery(BusExecution execution, QObject *parent);
    // The locale of the stored country (39) and language (40); English
    // (United Kingdom) for both when either is not set.
    static QLocale startUpLocale(IDatabaseManager &settings);

    // The master appliance's clock keeps standard time; with its
    // daylight-saving setting (0x3043, an enumeration) the local time comes
    // from a provider that adds the summer hour by that setting. The clock it
    // reads is the master's date and time (0x3042), which setting the time
    // then writes and refreshing the clock reads again (the status bar does,
    // each time it takes the time); without that datapoint it is the system
    // clock, which is not set from here. False, and the provider left as it
    // is, without a master or such a setting. The clock runs on between its
    // readings on the given monotonic clock (milliseconds; empty: the
    // process's).
    static bool useApplianceTimeProvider(INode *master, std::function<qint64()> monotonic = nullptr);

    // Switches the display off when the process ends with 110.
    void shutdownPeripherals();

    VX7ThreadController *threadController() const { return m_threadController; }
    ButtonHandler *buttonHandler() const { return m_buttonHandler; }

    // Makes every type the pages use known to the QML engine, before any
    // page loads: the enumerations, the meta types and what the screen
    // layers added (ScreenQmlTypes). Tests that load pages run it too.
    static void registerQmlTypes();

public slots:
    // Ends the event loop with 0 on its next pass.
    void shutdownApplication();

protected:
    void cleanUp() override;
    void On_initialize() override;
    void On_active() override;
    void On_shutdown() override;
    QString getEntryScreenPath() override;

private:
    static void record(Step step);

    VX7ThreadController *m_threadController = nullptr;
    NavigationManager *m_navigationManager = nullptr;
    ButtonHandler *m_buttonHandler = nullptr;
    DomainEventInteractionHandler *m_domainEventHandler = nullptr;
    // Started with --demo: the mock-up of the whole unit, which takes the
    // pointer.
    const bool m_demo;
};
