#pragma once

#include "system/errorentry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>

class INode;
class NavigationManager;

// Chooses the one error the whole installation shows among the latest errors
// of the nodes, announces it as an ErrorPriorityEvent (pointing at its own
// current-error object) and interrupts the user with the error popup, or
// with the configuration-number screen when the appliance reports missing
// configuration numbers. Popups of lockouts (navigation priority 1) are
// always shown; the others wait while a wizard blocks interruptions and come
// with the unblocking event. A configuration change re-evaluates the current
// error once, 5000 ms after the last change.
//
// One process-wide object made at start-up; it listens on the HMI event hub
// and never consumes an event. GUI thread only.
class ErrorEventHandler : public QObject
{
    Q_OBJECT
public:
    // The navigation manager is not owned.
    ErrorEventHandler(NavigationManager *navigationManager, QObject *parent = nullptr);
    ~ErrorEventHandler() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The installation's current error; cleared (code 255) when none.
    const ErrorEntry &currentError() const { return m_currentError; }

    // Takes a node's latest entry and re-chooses the current error.
    void handleErrorEntry(ErrorEntry *entry);
    // Keeps a copy of an error that was dealt with, under its time stamp, so
    // that the same occurrence is not announced again; at most 10 are kept.
    void rememberHandledError(ErrorEntry *entry);

public slots:
    // Asks the current error's node to announce its error again.
    void reevaluateCurrentError();
    // Another language was made active: the texts of the errors held, which
    // the error popups show, in that language.
    void retranslateErrors();

private:
    void postErrorPriorityEvent();
    void showErrorPopup(ErrorEntry *entry);
    void showConfigurationNumberScreen(INode *node);

    NavigationManager *m_navigationManager;
    // Each node's latest entry by the node's address ((node id & 0x7F) |
    // line id << 7), so that node 1 of line 1 does not replace the entry of
    // node 1 of line 0. The entries belong to the nodes' error states; one
    // that is gone is dropped.
    std::map<int, QPointer<ErrorEntry>> m_activeErrors;
    // (group << 8) | code of the error last taken over as current.
    uint16_t m_lastErrorKey = 0;
    // Copies by their time stamp in milliseconds since the epoch, as text.
    std::map<QString, std::unique_ptr<ErrorEntry>> m_handledErrors;
    ErrorEntry m_currentError;
    // The current error's node, guarded: the entry only holds it plainly.
    QPointer<INode> m_currentNode;
    QTimer m_reevaluationTimer{this};
    bool m_interruptionsBlocked = false;
};
