#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class IFunctionUnit;
class INode;
class NavigationRequest;

// Life-cycle state of a data model on the screen stack.
enum class DataModelState {
    New = 0,      // constructed, never shown
    Active = 1,   // on top of the stack
    Exited = 2,   // covered by another screen or about to be removed
    Finished = 3, // removed from the stack
};

// Base of every screen's data model. A screen is a QML page plus its model:
// the page reads the properties below (as "localDataModel") and calls the
// invokables; the screen stack drives the life cycle through Screen. While
// the screen is on top its content is refreshed 500 ms after it is shown and
// then every updateInterval; a screen may ask for the user's attention.
//
// The model owns the rows of menuItems. A replaced list is published first
// and its rows that the new list does not hold are deleted later, so that
// QML never holds a freed row (replaceOwnedRows, the rule of every list a
// model publishes).
class DataModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString descriptionIcon READ descriptionIcon WRITE setDescriptionIcon NOTIFY descriptionIconChanged)
    Q_PROPERTY(bool sectionsEnabled READ sectionsEnabled WRITE setSectionsEnabled NOTIFY sectionsEnabledChanged)
    Q_PROPERTY(QString indexText READ indexText WRITE setIndexText NOTIFY indexTextChanged)
    Q_PROPERTY(QList<QObject *> menuItems READ menuItems WRITE setMenuItems NOTIFY menuItemsChanged)

public:
    // Notification types, and how long a page's notices stay.
    static constexpr int InformationNotification = 0;
    static constexpr int WarningNotification = 1;
    static constexpr int ErrorNotification = 2;
    static constexpr int NotificationMs = 5000;
    // Wizard relevance levels of a wizard step.
    static constexpr int WizardStepDone = 0;
    static constexpr int WizardStepToShow = 2;

    DataModel(const QString &title, const QString &description);
    ~DataModel() override;

    int currentIndex() const { return m_currentIndex; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString descriptionIcon() const { return m_descriptionIcon; }
    bool sectionsEnabled() const { return m_sectionsEnabled; }
    QString indexText() const { return m_indexText; }
    QList<QObject *> menuItems() const { return m_menuItems; }

    DataModelState state() const { return m_state; }
    bool isUserAttentionRequired() const { return m_userAttentionRequired; }
    bool isInSequence() const { return m_inSequence; }
    void setInSequence(bool inSequence) { m_inSequence = inSequence; }

    // Called by Screen only.
    void screenEntered();
    void screenBackReEntered();
    void screenConfirmReEntered();
    void screenExited();
    void screenFinished();

    // The QML page's buttons and the navigation.
    Q_INVOKABLE virtual void goBack();
    Q_INVOKABLE virtual void goToMenu();

    // Whether the model on top lets the requested screen cover it.
    virtual bool confirmNavigationRequest(const NavigationRequest &request);
    virtual void onEntry();
    virtual void onBackReEntry();
    // Runs onBackReEntry unless overridden.
    virtual void onConfirmReEntry();
    virtual void onExit();
    virtual void onFinish();
    // Sets the root context's "statusBarTitle" to the title; run before the
    // page is shown or shown again. Overrides run it as part of theirs.
    virtual void publishProperties();
    virtual bool isRelatedToNode(INode *node);
    virtual bool isRelatedToFunctionUnit(IFunctionUnit *functionUnit);
    // 1 by default; wizard steps answer WizardStepDone or WizardStepToShow.
    virtual int getWizardRelevanceLevel();

    Q_INVOKABLE virtual void handleSelectPress();
    Q_INVOKABLE virtual void handleLongSelectPress();
    Q_INVOKABLE virtual void handleVeryLongSelectPress();
    Q_INVOKABLE virtual void handleLongBackPress();

    // Shows a notification of a type above on the QML root (a negative time
    // keeps it until the next button press), then lets the event loop run
    // for 50 ms without user input.
    virtual void setNotificationText(int type, const QString &text, int milliseconds);
    // True when the other model is of the same most-derived class.
    virtual bool isSameAs(const std::shared_ptr<DataModel> &other);
    // The periodic refresh of the content.
    virtual void updateModelContent();

signals:
    void currentIndexChanged(int currentIndex);
    void titleChanged(const QString &title);
    void descriptionChanged(const QString &description);
    void descriptionIconChanged(const QString &descriptionIconPath);
    void sectionsEnabledChanged(bool sectionsEnabled);
    void indexTextChanged(const QString &indexText);
    void menuItemsChanged(const QList<QObject *> &menuItems);

public slots:
    void setCurrentIndex(int currentIndex);
    void setTitle(const QString &title);
    void setDescription(const QString &description);
    void setDescriptionIcon(const QString &descriptionIcon);
    void setSectionsEnabled(bool sectionsEnabled);
    void setIndexText(const QString &indexText);
    // Unchanged when the new list holds the same rows in the same order.
    // Otherwise the model becomes the parent of the new rows, the list is
    // published, and the replaced rows it no longer holds are deleted later.
    void setMenuItems(const QList<QObject *> &menuItems);

protected slots:
    void enableUserAttentionRequired();
    void disableUserAttentionRequired();

private slots:
    void updateBaseModelContent();
    void sendUserAttentionEvent();

protected:
    // Publishes an empty list; the rows shown so far are deleted later.
    void deleteMenuItems();
    // Selects the row at index of the published rows (its onSelected), when
    // there is one.
    void selectMenuRow(int index);
    // Holds the periodic refresh, and starts it again with updateInterval
    // (only while the screen is on top): for a model that must not refresh
    // while the user scrolls.
    void stopPeriodicUpdate();
    void restartPeriodicUpdate();
    // For isRelatedToNode of a model of one function unit: whether the unit
    // is one of the node's own, hidden groups left out.
    static bool isUnitOfNode(IFunctionUnit *functionUnit, INode *node);

    // When false, the content is never refreshed by the timer.
    bool periodicUpdateEnabled = true;
    int updateInterval = 5000;

private:
    void startUpdates();
    void stopTimers();

    QTimer m_updateTimer{this};
    QString m_title;
    QString m_description;
    QString m_descriptionIcon;
    int m_currentIndex = 0;
    DataModelState m_state = DataModelState::New;
    bool m_sectionsEnabled = false;
    QString m_indexText;
    QList<QObject *> m_menuItems;
    bool m_inSequence = false;
    QTimer m_userAttentionTimer{this};
    bool m_userAttentionRequired = false;
};
