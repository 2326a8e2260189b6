#pragma once

#include "app/datamodel.h"

#include <QMetaObject>
#include <QStringList>

// The dial's click sound on or off, on "EnumParameterScreen": "ENABLED" when
// settings entry 18 is "true", "DISABLED" otherwise. A choice is stored in
// entry 18 and announced through clickerSettingChanged, which reaches the
// peripheral controller's signal of that name (the device side re-reads the
// entry on it). A choice that cannot be stored is said to apply only until
// the unit restarts.
class ClickerSettingsDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList valueList READ valueList WRITE setValueList NOTIFY valueListChanged)

public:
    ClickerSettingsDataModel();
    ~ClickerSettingsDataModel() override;

    QStringList valueList() const { return m_valueList; }

    // Row 0 stores "true", any other row "false"; the page then leaves with
    // confirmAndExit.
    Q_INVOKABLE void setSelectedIndex(int index);

public slots:
    void onEntry() override;
    void setValueList(const QStringList &valueList);

signals:
    void valueListChanged(const QStringList &valueList);
    void clickerSettingChanged();

private:
    QStringList m_valueList;
    QMetaObject::Connection m_relay;
};
