#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One row of a menu, one tile of a list or one choice of a wizard, as the QML
// screens show it: the delegates bind to its properties and the data model
// calls onSelected when the user selects it. Subclasses bring the knowledge
// of datapoints and navigation. Registered for QML as "MenuItemType" 1.0, so
// that pages compare itemType with MenuItemType.DATAPOINT_READONLY.
//
// Every setter emits its change signal, with the new value, only when the
// value changes. The sort order is no property.
class MenuItemRepresentation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString symbolicName READ symbolicName WRITE setSymbolicName NOTIFY symbolicNameChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QString iconSelected READ iconSelected WRITE setIconSelected NOTIFY iconSelectedChanged)
    Q_PROPERTY(bool blink READ blink WRITE setBlink NOTIFY blinkChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool checkable READ checkable WRITE setCheckable NOTIFY checkableChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(MenuItemRepresentation::MenuItemType itemType READ itemType WRITE setItemType NOTIFY itemTypeChanged)
    Q_PROPERTY(QString sectionName READ sectionName WRITE setSectionName NOTIFY sectionNameChanged)

public:
    // Kinds of row; the values are fixed, QML styles rows by them.
    enum MenuItemType {
        STATIC_MENU = 0,
        WIDGET = 1,
        DATAPOINT_SETTABLE = 2,
        DATAPOINT_READONLY = 3,
        ERROR_WARNING = 4,
        ERROR_LOCKING = 5,
        ERROR_BLOCKING = 6,
        ERROR_OK = 7,
    };
    Q_ENUM(MenuItemType)

    explicit MenuItemRepresentation(QObject *parent = nullptr);
    ~MenuItemRepresentation() override;

    // The user selected the row; nothing by default.
    Q_INVOKABLE virtual void onSelected();
    // How much a wizard step still needs doing: 0 not needed, 1 default,
    // 2 to be done.
    virtual int getWizardRelevanceLevel();
    // Refreshes the value text from what the row shows; nothing by default.
    virtual void updateValue();
    // visible := isAvailable().
    virtual void updateVisibility();
    // Whether the row applies now; true by default.
    virtual bool isAvailable();

    // What QML reads; subclasses may override these.
    virtual QString description() const { return m_description; }
    virtual QString name() const { return m_name; }
    virtual QString value() const { return m_value; }
    virtual QString icon() const { return m_icon; }
    virtual QString iconSelected() const { return m_iconSelected; }
    virtual bool readOnly() const { return m_readOnly; }

    QString symbolicName() const { return m_symbolicName; }
    bool blink() const { return m_blink; }
    bool visible() const { return m_visible; }
    bool checkable() const { return m_checkable; }
    bool checked() const { return m_checked; }
    MenuItemType itemType() const { return m_itemType; }
    // The section heading QML lists group by: the name given, else the
    // item type as a digit.
    QString sectionName() const;

    float order() const { return m_order; }
    void setOrder(float order) { m_order = order; }

signals:
    void descriptionChanged(const QString &description);
    void nameChanged(const QString &name);
    void valueChanged(const QString &value);
    void iconChanged(const QString &icon);
    void iconSelectedChanged(const QString &iconSelected);
    void readOnlyChanged(bool readOnly);
    void itemTypeChanged(MenuItemRepresentation::MenuItemType itemType);
    void blinkChanged(bool blink);
    void visibleChanged(bool visible);
    void checkableChanged(bool checkable);
    void checkedChanged(bool checked);
    void symbolicNameChanged(const QString &symbolicName);
    void sectionNameChanged(const QString &sectionName);

public slots:
    void setDescription(const QString &description);
    void setName(const QString &name);
    void setValue(const QString &value);
    void setIcon(const QString &icon);
    void setIconSelected(const QString &iconSelected);
    // Both variants of the named icon (getIconPath), small or large.
    void setIcons(const QString &name, bool small);
    void setReadOnly(bool readOnly);
    void setItemType(MenuItemRepresentation::MenuItemType itemType);
    void setBlink(bool blink);
    void setVisible(bool visible);
    void setCheckable(bool checkable);
    void setChecked(bool checked);
    void setSymbolicName(const QString &symbolicName);
    void setSectionName(const QString &sectionName);

private:
    QString m_description;
    QString m_name;
    QString m_value;
    QString m_icon;
    QString m_iconSelected;
    bool m_readOnly = false;
    MenuItemType m_itemType = STATIC_MENU;
    bool m_blink = false;
    float m_order = 0.0F;
    bool m_visible = true;
    bool m_checkable = false;
    bool m_checked = false;
    QString m_symbolicName;
    QString m_sectionName;
};

// The order of menu rows, for a standard sort: true when a goes before b,
// that is a has the larger order, or an equal order and a name that is less
// (UTF-16 code units, case-sensitive). Null objects compare false; objects
// of another class compare false with a warning.
bool menuItemLargerThan(const QObject *a, const QObject *b);

// Refreshes the value of every row of the list (updateValue); objects of
// other classes are passed over. The list is taken as a copy, so a refresh
// that makes its model publish new rows does not disturb the walk.
void updateRowValues(QList<QObject *> rows);
