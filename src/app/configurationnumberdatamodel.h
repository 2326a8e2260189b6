#pragma once

#include "app/deviceselectiondatamodel.h"
#include "system/errorentry.h"

class QEvent;

// The model of "ConfigurationNumberScreen": the two configuration numbers of
// a chosen device (high and low byte of its 0x3018) and sending new ones.
// While the installation reports missing configuration numbers (group 2,
// code 2) the page may not be left. The page shows CN1 and CN2 itself; the
// model fills no rows.
class ConfigurationNumberDataModel : public DeviceSelectionDataModel
{
    Q_OBJECT
    // QML lower-cases the first letter of a handler's signal name (a handler
    // onCN1Changed waits for "cN1Changed"), so pages see the numbers under
    // lower-case names and follow them through bindings.
    Q_PROPERTY(int cn1 READ CN1 WRITE setCN1 NOTIFY CN1Changed)
    Q_PROPERTY(int cn2 READ CN2 WRITE setCN2 NOTIFY CN2Changed)

public:
    // The device may be null: the user then chooses it. Not owned.
    explicit ConfigurationNumberDataModel(INode *preselectedNode);
    ~ConfigurationNumberDataModel() override;

    // -1 while the chosen device's numbers are not known (its read failed).
    int CN1() const { return m_cn1; }
    int CN2() const { return m_cn2; }
    // The entry of the last error-priority event; null before the first.
    ErrorEntry *currentError() const { return m_currentError; }

    // Names the page in the language of the moment: as a wizard step the
    // model is made before the user chooses the language.
    void onEntry() override;

    // Follows the error-priority events for the model's whole life.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // As a wizard step: due (2) while a device reports missing configuration
    // numbers, else 0.
    int getWizardRelevanceLevel() override;

    // Sends the numbers to the chosen device, with notifications; refused
    // after a failed read until a read succeeds.
    Q_INVOKABLE void setConfigurationNumbers(int CN1, int CN2);
    // False, with an error notification, while the numbers are missing.
    Q_INVOKABLE bool exitAllowed();

signals:
    void CN1Changed(int CN1);
    void CN2Changed(int CN2);

public slots:
    void setCN1(int CN1);
    void setCN2(int CN2);

protected:
    bool acceptsNode(INode *node) override;
    void populateModel() override;

private:
    void setTexts();

    ErrorEntry *m_currentError = nullptr;
    int m_cn1 = 0;
    int m_cn2 = 0;
    // The last read of the chosen device's numbers failed.
    bool m_readFailed = false;
};
