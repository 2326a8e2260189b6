#pragma once

#include "app/menuitemrepresentation.h"
#include "appliance/rule.h"

#include <QList>

#include <memory>

class IMetaDataPoint;
class Screen;

// A menu row that stands for one datapoint: its short name, symbolic name
// and current value as text, read-only for signals and counters. One
// subclass per datapoint kind tells how the value reads; create() picks it.
// The row does not own its datapoint, which belongs to its node.
class MetaDataPointRepresentation : public MenuItemRepresentation
{
    Q_OBJECT
    // The datapoint's owner (function unit or node); empty without datapoint.
    Q_PROPERTY(QString parentName READ parentName CONSTANT)

public:
    // withInstanceNumber: an array element above sub-index 0 is named with
    // its sub-index ("Day set point 2").
    MetaDataPointRepresentation(IMetaDataPoint *dataPoint, bool withInstanceNumber, QObject *parent = nullptr);
    ~MetaDataPointRepresentation() override;

    // The row of the datapoint's kind, without parent, owned by the caller;
    // null for a null datapoint or one of no known kind.
    static MetaDataPointRepresentation *create(IMetaDataPoint *dataPoint, bool withInstanceNumber);

    QString parentName() const;
    IMetaDataPoint *getMetaDataPoint() const { return m_dataPoint; }
    // The type code of the datapoint's dictionary entry; 0 without datapoint.
    int getDataPointType() const { return m_dataPointType; }

    // The texts an editor opened from this row shows; empty lets the editor
    // take them from the dictionary.
    void setEditorTitle(const QString &title) { m_editorTitle = title; }
    void setEditorDescription(const QString &description) { m_editorDescription = description; }
    QString editorTitle() const { return m_editorTitle; }
    QString editorDescription() const { return m_editorDescription; }

    // The value as the row shows it.
    virtual QString getValueText() = 0;
    virtual void setDecimals(int decimals);

    // The visibility rules, judged for the datapoint's function unit; menu
    // builders add them right after construction, in order.
    const QList<Rule> &rules() const { return m_rules; }
    void appendRule(const Rule &rule) { m_rules.append(rule); }
    // The row applies nowhere, whatever its rules say: its rule text was
    // malformed (MenuRow::applyTo).
    void keepOut() { m_keptOut = true; }

    // value := getValueText(), for a datapoint with an object index above 0.
    void updateValue() override;
    // False without datapoint or when kept out; true for a datapoint of no
    // function unit; otherwise what the rules say for that unit.
    bool isAvailable() override;

public slots:
    // Also makes the row DATAPOINT_READONLY or DATAPOINT_SETTABLE.
    void setReadOnly(bool readOnly);

protected:
    // The first steps of a selection: a read-only row shows the
    // "DATAPOINT_CANNOT_READ-ONLY_NOTIFICATION" for 5 s on the page shown and
    // answers true; the editor is not opened then.
    bool refusedAsReadOnly();
    // Pushes the editor a kind's onSelected made through the EditorFactory
    // (with the row's editor title and description) as the user's own
    // navigation; nothing when no editor was made.
    static void showEditor(std::unique_ptr<Screen> editor);

private:
    IMetaDataPoint *m_dataPoint;
    int m_dataPointType = 0;
    QString m_editorTitle;
    QString m_editorDescription;
    QList<Rule> m_rules;
    bool m_keptOut = false;
};
