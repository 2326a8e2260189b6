/*
 * Implements the menu row base. Its setters store a value and emit the change signal only when the
 * value differs. Selection, value refresh and wizard relevance do nothing by default, and
 * visibility follows isAvailable. Two free helpers work on lists of rows: a sort comparator
 * (descending order, then name) and a bulk value refresh.
 */
#include "app/menuitemrepresentation.h"

#include "foundation/iconpaths.h"
#include "foundation/logger.h"

MenuItemRepresentation::MenuItemRepresentation(QObject *parent)
    : QObject(parent)
{
    // For queued connections and spies of itemTypeChanged.
    static const int registered = qRegisterMetaType<MenuItemType>();
    Q_UNUSED(registered)
}

MenuItemRepresentation::~MenuItemRepresentation() = default;

// These are virtual hooks with empty bodies: a plain row does nothing when it is selected or
// refreshed.
void MenuItemRepresentation::onSelected() {}

int MenuItemRepresentation::getWizardRelevanceLevel()
{
    return 0;
}

void MenuItemRepresentation::updateValue() {}

void MenuItemRepresentation::updateVisibility()
{
    // A subclass that overrides isAvailable changes what this shows; visibleChanged is emitted
    // only when the result flips.
    setVisible(isAvailable());
}

bool MenuItemRepresentation::isAvailable()
{
    return true;
}

QString MenuItemRepresentation::sectionName() const
{
    if (!m_sectionName.isEmpty())
        return m_sectionName;
    // With no section name set, a read-only datapoint row (type 3) gets the heading "3".
    return QString::number(int(m_itemType));
}

void MenuItemRepresentation::setDescription(const QString &description)
{
    // Every setter below follows this pattern: an equal value returns early, so QML bindings see
    // no change notification for it.
    if (description == m_description)
        return;
    m_description = description;
    emit descriptionChanged(m_description);
}

void MenuItemRepresentation::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged(m_name);
}

void MenuItemRepresentation::setValue(const QString &value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}

void MenuItemRepresentation::setIcon(const QString &icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    emit iconChanged(m_icon);
}

void MenuItemRepresentation::setIconSelected(const QString &iconSelected)
{
    if (iconSelected == m_iconSelected)
        return;
    m_iconSelected = iconSelected;
    emit iconSelectedChanged(m_iconSelected);
}

void MenuItemRepresentation::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    emit readOnlyChanged(m_readOnly);
}

void MenuItemRepresentation::setItemType(MenuItemType itemType)
{
    if (int(itemType) == int(m_itemType))
        return;
    m_itemType = itemType;
    emit itemTypeChanged(m_itemType);
}

void MenuItemRepresentation::setBlink(bool blink)
{
    if (blink == m_blink)
        return;
    m_blink = blink;
    emit blinkChanged(m_blink);
}

void MenuItemRepresentation::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged(m_visible);
}

void MenuItemRepresentation::setCheckable(bool checkable)
{
    if (checkable == m_checkable)
        return;
    m_checkable = checkable;
    emit checkableChanged(m_checkable);
}

void MenuItemRepresentation::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    emit checkedChanged(m_checked);
}

void MenuItemRepresentation::setSymbolicName(const QString &symbolicName)
{
    if (symbolicName == m_symbolicName)
        return;
    m_symbolicName = symbolicName;
    emit symbolicNameChanged(m_symbolicName);
}

void MenuItemRepresentation::setSectionName(const QString &sectionName)
{
    if (sectionName == m_sectionName)
        return;
    m_sectionName = sectionName;
    emit sectionNameChanged(m_sectionName);
}

bool menuItemLargerThan(const QObject *a, const QObject *b)
{
    // A null on either side makes both orders false, so a sort treats that object as equal to
    // everything.
    if (!a || !b)
        return false;
    const auto *rowA = qobject_cast<const MenuItemRepresentation *>(a);
    const auto *rowB = qobject_cast<const MenuItemRepresentation *>(b);
    if (!rowA || !rowB) {
        LOGF(LogLevel::Warning, "No proper cast for %p and %p", static_cast<const void *>(a),
             static_cast<const void *>(b));
        return false;
    }
    // Rows sort by descending order: 0.85 goes before 0.21. With both orders at 0.5, "Alpha" goes
    // before "Beta".
    if (rowA->order() > rowB->order())
        return true;
    if (rowA->order() == rowB->order())
        return rowA->name() < rowB->name();
    return false;
}

void updateRowValues(QList<QObject *> rows)
{
    // The loop walks the copy, and objects that are not rows are skipped silently, unlike in
    // menuItemLargerThan, which warns.
    for (QObject *object : qAsConst(rows)) {
        if (auto *row = qobject_cast<MenuItemRepresentation *>(object))
            row->updateValue();
    }
}

void MenuItemRepresentation::setIcons(const QString &name, bool small)
{
    // getIconPath is asked twice with the same name and size: false for the plain icon, true for
    // the selected one. Each setter emits only if its path changed.
    setIcon(getIconPath(name, false, small));
    setIconSelected(getIconPath(name, true, small));
}
