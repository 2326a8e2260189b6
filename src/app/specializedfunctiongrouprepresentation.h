#pragma once

#include "app/functiongrouprepresentation.h"
#include "datapoints/hmitrendingstring.h"

#include <QVariantMap>

class IConsumerActivity;
class IMetaDataPoint;
class MetaDataPointRepresentation;

// The base of every tile of a function unit on the main screen and of its
// row in the installer overview: a value taken from one datapoint entry, and
// the 18 texts and image paths of the main screen's detail panel. The
// creator calls init() once after construction; the screens then call
// updateState or updateValue at every refresh and updateWidgetContent before
// they read detailItems.
class SpecializedFunctionGroupRepresentation : public FunctionGroupRepresentation
{
    Q_OBJECT
public:
    explicit SpecializedFunctionGroupRepresentation(FunctionUnit *unit);
    ~SpecializedFunctionGroupRepresentation() override;

    // setupDatapoints, then the value follows the value entry ("--" without).
    void init();
    // The value entry refreshed, and its text taken; "" without one.
    void updateValue() override;
    // Refreshes the value entry; tiles recompute their value, icon and blink.
    virtual void updateState();
    // Binds the tile's datapoints, icons, value entry and unit text; nothing
    // by default.
    virtual void setupDatapoints();
    // The three fillers of the detail panel, in this order.
    virtual void updateHeaderItems();
    virtual void updateBigItem();
    virtual void updateDetailItems();

    // The panel anew: the 18 keys empty, then the three fillers.
    void updateWidgetContent();
    void resetWidgetContent();
    QVariantMap detailItems() const { return m_detailItems; }

    // Opens the unit's parameter menu (FunctionGroupMenus); without one the
    // generic lists for installers, or a warning for users.
    void onSelected() override;

protected:
    MetaDataPointRepresentation *valueRepresentation() const { return m_valueRepresentation; }
    // The tile takes it over; the previous one is deleted.
    void setValueRepresentation(MetaDataPointRepresentation *representation);
    QString unitText() const { return m_unitText; }
    void setUnitText(const QString &unitText) { m_unitText = unitText; }
    // Insert or replace one key of the panel.
    void setDetailItem(const QString &key, const QString &value) { m_detailItems.insert(key, value); }
    // The panel's lines of a consumer activity: the mode's icon, the
    // activity, its set point and end time; while a holiday runs "HOLIDAY"
    // and its icon in place of the activity and the mode's icon.
    void setActivityDetailItems(IConsumerActivity *activity);
    // The name again, then the value from the value entry ("--" without),
    // following its value and blink from then on.
    void connectValueDatapoint();
    // The status record of the master node (node 1 of line 0); the default
    // record, every flag clear, without one.
    static HmiTrendingString masterStatusRecord();
    // The value reads "OFF" while the bit of byte 0 of the record is clear;
    // the value entry's own text comes back at its next refresh.
    void applyOffRule(const HmiTrendingString &record, int byte0Bit);

private:

    QString m_unitText;
    MetaDataPointRepresentation *m_valueRepresentation = nullptr;
    QVariantMap m_detailItems;
};
