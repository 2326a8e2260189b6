/*
 * Builds the operating-mode tile over a node. setupDatapoints makes two datapoints: one is read
 * for the tile's text and icon, and the other is handed to the selection screen when the tile is
 * selected. The icon name of each mode is cached at construction. updateState refreshes the shown
 * text and switches to the current mode's icon.
 */
#include "menus/operatingmodeoverview.h"

#include "app/metadatapointrepresentation.h"
#include "app/openscreen.h"
#include "app/screenmodelfactory.h"
#include "appliance/operatingmodedatapoint.h"
#include "appliance/operatingmodesettingdatapoint.h"
#include "foundation/iconpaths.h"
#include "menus/overviewtiles.h"

OperatingModeOverview::OperatingModeOverview(INode *node)
    : SpecializedFunctionGroupRepresentation(nullptr)
    , m_node(node)
{
    // A mode missing from this map reads back as an empty name, which updateState skips, so the
    // previous icon stays.
    for (int mode : {1, 0, 2, 3})
        m_modeIconNames.insert(mode, getOperatingModeIconName(mode));
    init();
}

OperatingModeOverview::~OperatingModeOverview()
{
    // The value entry reads the mode datapoint: it goes first.
    setValueRepresentation(nullptr);
}

QString OperatingModeOverview::currentModeIconName() const
{
    if (!m_modeDatapoint)
        return QString();
    bool ok = false;
    // Mode 0 reads the inputs again first.
    const int mode = m_modeDatapoint->getValue(&ok, 0);
    // A failed read gives an empty name, not the icon of whatever mode value came back.
    return ok ? m_modeIconNames.value(mode) : QString();
}

void OperatingModeOverview::onSelected()
{
    // The writable datapoint goes to the model that registerOverviewTiles registers as
    // OperatingModeDataModel.
    openScreen(ScreenModelFactory::instance().createForDatapoint(QStringLiteral("OperatingModeDataModel"),
                                                                 m_modeSettingDatapoint),
               QStringLiteral("EnumListViewMenu"));
}

void OperatingModeOverview::updateState()
{
    MetaDataPointRepresentation *representation = valueRepresentation();
    if (!representation || !m_modeDatapoint)
        return;
    // Sets the value again from the representation's own current text, so the shown text follows
    // the datapoint.
    representation->setValue(representation->getValueText());
    const QString name = currentModeIconName();
    if (!name.isEmpty())
        setIcons(name, true);
}

void OperatingModeOverview::setupDatapoints()
{
    m_modeDatapoint = std::make_shared<OperatingModeDataPoint>(m_node);
    m_modeSettingDatapoint = std::make_shared<OperatingModeSettingDatapoint>(m_node);
    // The representation gets a raw pointer, so the shared member must outlive it; the destructor
    // ensures this.
    setValueRepresentation(MetaDataPointRepresentation::create(m_modeDatapoint.get(), true));
}

void OperatingModeOverview::updateHeaderItems()
{
    setDetailItem(QStringLiteral("headerIcon"), icon());
    if (m_modeDatapoint)
        setDetailItem(QStringLiteral("headerNameText2"), m_modeDatapoint->getName(1));
}

void OperatingModeOverview::updateBigItem()
{
    setDetailItem(QStringLiteral("bigItemValueText"), value());
    setDetailItem(QStringLiteral("bigItemUnitText"), qtTrId("ENUM_OVERVIEW_CURRENT_VALUE"));
}

void OperatingModeOverview::updateDetailItems() {}
