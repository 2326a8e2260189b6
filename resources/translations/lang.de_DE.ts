<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="NOT_SET">
        <source>NOT_SET</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message id="ACTION_NOT_AVAILABLE">
        <source>This action is not available now</source>
        <translation>Diese Aktion ist jetzt nicht verfügbar</translation>
    </message>
    <message id="ERROR_ROTARY_KNOB_DISCONNECTED">
        <source>The rotary knob is disconnected</source>
        <translation>Der Drehknopf ist nicht verbunden</translation>
    </message>
    <message id="INSTALLER_ACCESS_DISABLED_NOTIFICATION">
        <source>Installer access disabled</source>
        <translation>Installateurzugang deaktiviert</translation>
    </message>
    <message id="PL5_BAR">
        <source>PL5_BAR</source>
        <translation>bar</translation>
    </message>
    <message id="PL5_PSI">
        <source>PL5_PSI</source>
        <translation>psi</translation>
    </message>
    <!-- Menu entries: rows that open menus, screens and call-backs, and their values -->
    <message id="SET">
        <source>Set</source>
        <translation>Eingestellt</translation>
    </message>
    <message id="ACTIVE">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="TEMP_OVERWRITE_NOT_SET">
        <source>Not active</source>
        <translation>Nicht aktiv</translation>
    </message>
    <message id="TEMP_OVERWRITE_REMAINING">
        <source>remaining</source>
        <translation>verbleibend</translation>
    </message>
    <message id="TEMP_OVERWRITE_DURATION_NAME">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="TEMP_OVERWRITE_DURATION_DESCRIPTION">
        <source>How long the change still runs; select to set a new duration</source>
        <translation>Wie lange die Änderung noch läuft; wählen, um eine neue Dauer einzustellen</translation>
    </message>
    <message id="DHW_BOOST_DURATION_DESCRIPTION">
        <source>How long the boost still runs; select to set a new duration</source>
        <translation>Wie lange die Schnellladung noch läuft; wählen, um eine neue Dauer einzustellen</translation>
    </message>
    <message id="TEMP_OVERWRITE_RESET_NAME">
        <source>End now</source>
        <translation>Jetzt beenden</translation>
    </message>
    <message id="TEMP_OVERWRITE_RESET_DESCRIPTION">
        <source>Ends the change at once</source>
        <translation>Beendet die Änderung sofort</translation>
    </message>
    <message id="TEMP_OVERWRITE_TIME_RESET">
        <source>The change has been ended</source>
        <translation>Die Änderung wurde beendet</translation>
    </message>
    <message id="TIMESTAMP_REMAINING_NOT_SET">
        <source>Not active</source>
        <translation>Nicht aktiv</translation>
    </message>
    <message id="REMAINING">
        <source>remaining</source>
        <translation>verbleibend</translation>
    </message>
    <message id="DATAPOINT_CANNOT_READ-ONLY_NOTIFICATION">
        <source>This value can only be read</source>
        <translation>Dieser Wert kann nur gelesen werden</translation>
    </message>
    <message id="HEATING_CURVE_TITLE">
        <source>Heating curve</source>
        <translation>Heizkurve</translation>
    </message>
    <message id="HEATING_CURVE_DESCRIPTION">
        <source>Set the heating curve of the zone</source>
        <translation>Heizkurve der Zone einstellen</translation>
    </message>
    <message id="DHW_BOOST_TITLE">
        <source>Hot-water boost</source>
        <translation>Warmwasser-Schnellladung</translation>
    </message>
    <message id="DHW_BOOST_CONFIGURE_DESCRIPTION">
        <source>Heat the hot water until a chosen time</source>
        <translation>Warmwasser bis zu einer gewählten Zeit aufheizen</translation>
    </message>
    <message id="DHW_BOOST_SET_TIME_DESCRIPTION">
        <source>Set how long the change lasts</source>
        <translation>Dauer der Änderung einstellen</translation>
    </message>
    <message id="SHORT_TEMP_CHANGE_TITLE">
        <source>Temporary change</source>
        <translation>Vorübergehende Änderung</translation>
    </message>
    <message id="SHORT_TEMP_CHANGE_CONFIGURE_DESCRIPTION">
        <source>Change the temperature of the zone for a while</source>
        <translation>Temperatur der Zone vorübergehend ändern</translation>
    </message>
    <message id="HOLIDAY_MODE_TITLE">
        <source>Holiday</source>
        <translation>Urlaub</translation>
    </message>
    <message id="MODE_CHIMNEY">
        <source>MODE_CHIMNEY</source>
        <translation>Schornsteinfeger</translation>
    </message>
    <message id="MODE_CURRENT">
        <source>MODE_CURRENT</source>
        <translation>Aktueller Modus</translation>
    </message>
    <message id="SERVICE_STATUS">
        <source>SERVICE_STATUS</source>
        <translation>Wartungsstatus</translation>
    </message>
    <message id="SERVICE_TYPE">
        <source>SERVICE_TYPE</source>
        <translation>Wartungsart</translation>
    </message>
    <message id="ALL_OK">
        <source>ALL_OK</source>
        <translation>Alles in Ordnung</translation>
    </message>
    <message id="HOLIDAY_NOT_SET">
        <source>HOLIDAY_NOT_SET</source>
        <translation>Nicht eingestellt</translation>
    </message>
    <message id="HOLIDAY_SET">
        <source>HOLIDAY_SET</source>
        <translation>Eingestellt</translation>
    </message>
    <message id="HOLIDAY_ACTIVE">
        <source>HOLIDAY_ACTIVE</source>
        <translation>Aktiv</translation>
    </message>
    <message id="SYSTEM_HOLIDAY_MODE">
        <source>SYSTEM_HOLIDAY_MODE</source>
        <translation>Alle Zonen</translation>
    </message>
    <message id="STARTS">
        <source>STARTS</source>
        <translation>Beginnt </translation>
    </message>
    <message id="ENUM_OVERVIEW_CURRENT_VALUE">
        <source>ENUM_OVERVIEW_CURRENT_VALUE</source>
        <translation>Aktuelle Einstellung</translation>
    </message>
    <message id="HOLIDAY_MODE_CONFIGURE_DESCRIPTION">
        <source>Set a holiday period</source>
        <translation>Urlaubszeit einstellen</translation>
    </message>
    <message id="HOLIDAY_PROGRAM_TITLE">
        <source>Holiday</source>
        <translation>Urlaub</translation>
    </message>
    <message id="HOLIDAY_SET_FOR_DESCRIPTION">
        <source>Set the holiday period of</source>
        <translation>Urlaubszeit einstellen für</translation>
    </message>
    <message id="HOLIDAY_SET_ALL_ZONES_DESCRIPTION">
        <source>Set the holiday period of all zones</source>
        <translation>Urlaubszeit aller Zonen einstellen</translation>
    </message>
    <message id="HOLIDAY_START_DATE">
        <source>Holiday start</source>
        <translation>Urlaubsbeginn</translation>
    </message>
    <message id="HOLIDAY_END_DATE">
        <source>Holiday end</source>
        <translation>Urlaubsende</translation>
    </message>
    <message id="HOLIDAY_SETPOINT_TEMP">
        <source>Holiday temperature</source>
        <translation>Urlaubstemperatur</translation>
    </message>
    <message id="HOLIDAY_RESET_NAME">
        <source>Reset holiday</source>
        <translation>Urlaub zurücksetzen</translation>
    </message>
    <message id="HOLIDAY_RESET_DURATION_DESCRIPTION">
        <source>Clear the holiday start and end</source>
        <translation>Urlaubsbeginn und -ende löschen</translation>
    </message>
    <message id="HOLIDAY_NO_ZONES_NOTIFICATION">
        <source>No zone has a holiday setting</source>
        <translation>Keine Zone hat eine Urlaubseinstellung</translation>
    </message>
    <message id="HOLIDAY_RESET_PROGRAM_NOTIFICATION">
        <source>The holiday has been reset</source>
        <translation>Der Urlaub wurde zurückgesetzt</translation>
    </message>
    <message id="HOLIDAY_RESET_PROGRAMS_NOTIFICATION">
        <source>The holiday of all zones has been reset</source>
        <translation>Der Urlaub aller Zonen wurde zurückgesetzt</translation>
    </message>
    <message id="SCREED_DRYING_CONFIGURE_TITLE">
        <source>Screed drying</source>
        <translation>Estrichtrocknung</translation>
    </message>
    <message id="SCREED_DRYING_CONFIGURE_DESCRIPTION">
        <source>Settings of the screed drying program</source>
        <translation>Einstellungen des Estrichtrocknungsprogramms</translation>
    </message>
    <message id="SCHEDULE_DHW_TITLE">
        <source>Hot-water schedule</source>
        <translation>Warmwasser-Zeitprogramm</translation>
    </message>
    <message id="SCHEDULE_DHW_EDIT_DESCRIPTION">
        <source>Edit the hot-water schedule</source>
        <translation>Warmwasser-Zeitprogramm bearbeiten</translation>
    </message>
    <message id="SCHEDULE_TANK_TITLE">
        <source>Buffer tank schedule</source>
        <translation>Pufferspeicher-Zeitprogramm</translation>
    </message>
    <message id="SCHEDULE_TANK_EDIT_DESCRIPTION">
        <source>Edit the schedule of the buffer tank</source>
        <translation>Zeitprogramm des Pufferspeichers bearbeiten</translation>
    </message>
    <message id="SCHEDULE_CHOOSE_HINT">
        <source>Choose the schedule to change</source>
        <translation>Das zu ändernde Zeitprogramm wählen</translation>
    </message>
    <message id="SCHEDULE_FOLLOWED_DESCRIPTION">
        <source>✓ The schedule in use now</source>
        <translation>✓ Das jetzt gültige Zeitprogramm</translation>
    </message>
    <message id="SCHEDULE_HEATING_TITLE">
        <source>Heating schedule</source>
        <translation>Heizungs-Zeitprogramm</translation>
    </message>
    <message id="SCHEDULE_HEATING_EDIT_USER_ACTIVITIES_DESCRIPTION">
        <source>Edit the heating schedule and its activities</source>
        <translation>Heizungs-Zeitprogramm und seine Aktivitäten bearbeiten</translation>
    </message>
    <message id="SCHEDULE_HEATING_EDIT_SETPOINTS_DESCRIPTION">
        <source>Edit the heating schedule</source>
        <translation>Heizungs-Zeitprogramm bearbeiten</translation>
    </message>
    <message id="SCHEDULE_COOLING_TITLE">
        <source>Cooling schedule</source>
        <translation>Kühlungs-Zeitprogramm</translation>
    </message>
    <message id="SCHEDULE_COOLING_EDIT_DESCRIPTION">
        <source>Edit the cooling schedule</source>
        <translation>Kühlungs-Zeitprogramm bearbeiten</translation>
    </message>
    <message id="ACTIVITY_TEMP_HEATING_TITLE">
        <source>Heating temperatures</source>
        <translation>Heiztemperaturen</translation>
    </message>
    <message id="ACTIVITY_TEMP_HEATING_SET_DESCRIPTION">
        <source>Set the temperature of each heating activity</source>
        <translation>Temperatur jeder Heizaktivität einstellen</translation>
    </message>
    <message id="ACTIVITY_TEMP_EDITOR_TITLE">
        <source>%1 temperature</source>
        <translation>Temperatur %1</translation>
    </message>
    <message id="ACTIVITY_TEMP_COOLING_TITLE">
        <source>Cooling temperatures</source>
        <translation>Kühltemperaturen</translation>
    </message>
    <message id="ACTIVITY_TEMP_COOLING_SET_DESCRIPTION">
        <source>Set the temperature of each cooling activity</source>
        <translation>Temperatur jeder Kühlaktivität einstellen</translation>
    </message>
    <message id="SYSTEM_BUS_AUTODETECT_TITLE">
        <source>Detect system bus devices</source>
        <translation>Systembus-Geräte erkennen</translation>
    </message>
    <message id="SYSTEM_BUS_AUTODETECT_DESCRIPTION">
        <source>Detect the devices on the system bus again</source>
        <translation>Geräte am Systembus neu erkennen</translation>
    </message>
    <message id="SYSTEM_BUS_RESET_AUTODETECT_TITLE">
        <source>Detect system bus devices</source>
        <translation>Systembus-Geräte erkennen</translation>
    </message>
    <message id="SYSTEM_BUS_AUTO_DETECT_DESCRIPTION">
        <source>The devices on the system bus are detected again</source>
        <translation>Die Geräte am Systembus werden neu erkannt</translation>
    </message>
    <message id="ENERGY_CONSUMPTION_RESET_TITLE">
        <source>Reset energy counters</source>
        <translation>Energiezähler zurücksetzen</translation>
    </message>
    <message id="ENERGY_CONSUMPTION_RESET_DESCRIPTION">
        <source>Set the energy counters of the heat pump to zero</source>
        <translation>Energiezähler der Wärmepumpe auf null setzen</translation>
    </message>
    <message id="COUNTERS_RESET_TITLE">
        <source>Reset energy counters</source>
        <translation>Energiezähler zurücksetzen</translation>
    </message>
    <message id="ENERGY_COUNTERS_RESET_DESCRIPTION">
        <source>The energy counters of the heat pump will be set to zero. This cannot be undone.</source>
        <translation>Die Energiezähler der Wärmepumpe werden auf null gesetzt. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="GENERIC_PARAMS_TITLE">
        <source>All settings</source>
        <translation>Alle Einstellungen</translation>
    </message>
    <message id="GENERIC_PARAMS_EDIT_DESCRIPTION">
        <source>Parameters, signals and counters of this part</source>
        <translation>Parameter, Signale und Zähler dieses Teils</translation>
    </message>
    <message id="DATAPOINTS_SEARCH_TITLE">
        <source>Search datapoints</source>
        <translation>Datenpunkte suchen</translation>
    </message>
    <message id="DATAPOINTS_SEARCH_DESCRIPTION">
        <source>Find a datapoint by its name</source>
        <translation>Einen Datenpunkt über seinen Namen finden</translation>
    </message>
    <message id="DATAPOINTS_SEARCH_ALL_DEVICES_THIS_APPLIANCE_DESCRIPTION">
        <source>Datapoints of all devices of the installation</source>
        <translation>Datenpunkte aller Geräte der Anlage</translation>
    </message>
    <message id="DATAPOINTS_SEARCH_HELPTEXT">
        <source>Choose the five characters of a symbolic name; * stands for any character</source>
        <translation>Die fünf Zeichen eines symbolischen Namens wählen; * steht für jedes Zeichen</translation>
    </message>
    <message id="DATAPOINTS_MATCHING_FOUND">
        <source>matching datapoints found</source>
        <translation>passende Datenpunkte gefunden</translation>
    </message>
    <message id="DATAPOINT_FIND_BY_SYMBOLIC_NAME">
        <source>Find datapoint by symbolic name. Selecting %1 will include all possibilities for that symbol</source>
        <translation>Datenpunkt über den symbolischen Namen suchen. %1 schließt alle Möglichkeiten für dieses Zeichen ein</translation>
    </message>
    <message id="DATAPOINTS_MORE_THEN_30_MATCHING">
        <source>30 or more matching datapoints were found. Only the first 30 matches are shown.</source>
        <translation>30 oder mehr passende Datenpunkte gefunden. Nur die ersten 30 werden gezeigt.</translation>
    </message>
    <message id="ZONE_PARENT_DEVICE_NAME">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="ZONE_PARENT_DEVICE_NAME_DESCRIPTION">
        <source>The device this part belongs to</source>
        <translation>Das Gerät, zu dem dieser Teil gehört</translation>
    </message>
    <message id="DHW_OPEN_THERM_CONNECTED_NAME">
        <source>OpenTherm device connected</source>
        <translation>OpenTherm-Gerät angeschlossen</translation>
    </message>
    <message id="DHW_OPEN_THERM_CONNECTED_DESCRIPTION">
        <source>An OpenTherm device controls the hot water</source>
        <translation>Ein OpenTherm-Gerät regelt das Warmwasser</translation>
    </message>
    <!-- Titles of the function-group menus, and the zones' OpenTherm row -->
    <message id="ZONE_SETUP_TITLE">
        <source>Zone setup</source>
        <translation>Zoneneinstellungen</translation>
    </message>
    <message id="DHW_SETUP_TITLE">
        <source>Hot-water setup</source>
        <translation>Warmwasser-Einstellungen</translation>
    </message>
    <message id="TANK_SETUP_TITLE">
        <source>Buffer tank setup</source>
        <translation>Pufferspeicher-Einstellungen</translation>
    </message>
    <message id="OUTDOOR_SENSOR_SETUP_TITLE">
        <source>Outdoor sensor setup</source>
        <translation>Außenfühlereinstellungen</translation>
    </message>
    <message id="CASCADE_SETUP_TITLE">
        <source>Cascade setup</source>
        <translation>Kaskadeneinstellungen</translation>
    </message>
    <message id="ZONE_OPEN_THERM_CONNECTED">
        <source>OpenTherm device connected</source>
        <translation>OpenTherm-Gerät angeschlossen</translation>
    </message>
    <message id="ZONE_OPEN_THERM_CONNECTED_DESCRIPTION">
        <source>An OpenTherm device controls the zone: set the zone on that device</source>
        <translation>Ein OpenTherm-Gerät regelt die Zone: die Zone wird an diesem Gerät eingestellt</translation>
    </message>
    <message id="ANTI_LEGIONELLA_TITLE">
        <source>Anti-legionella</source>
        <translation>Legionellenschutz</translation>
    </message>
    <message id="ANTI_LEGIONELLA_CONFIGURE_DESCRIPTION">
        <source>Settings of the anti-legionella function</source>
        <translation>Einstellungen des Legionellenschutzes</translation>
    </message>
    <message id="DHW_SETPOINT_TITLE">
        <source>Hot-water set points</source>
        <translation>Warmwasser-Sollwerte</translation>
    </message>
    <message id="DHW_SETPOINT_SET_DESCRIPTION">
        <source>Set the hot-water temperatures</source>
        <translation>Warmwassertemperaturen einstellen</translation>
    </message>
    <message id="MANUAL_HEAT_DEMAND_TITLE">
        <source>Manual heat demand</source>
        <translation>Manuelle Wärmeanforderung</translation>
    </message>
    <message id="MANUAL_HEAT_DEMAND_SET_DESCRIPTION">
        <source>Switch a manual heat demand on or off</source>
        <translation>Manuelle Wärmeanforderung ein- oder ausschalten</translation>
    </message>
    <message id="COST_CALCULATION_TITLE">
        <source>Cost calculation</source>
        <translation>Kostenberechnung</translation>
    </message>
    <message id="COST_CALCULATION_DESCRIPTION">
        <source>Energy prices for the cost calculation</source>
        <translation>Energiepreise für die Kostenberechnung</translation>
    </message>
    <message id="CASCADE_GENERAL_SETUP_TITLE">
        <source>General setup</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message id="CASCADE_GENERAL_SETUP_DESCRIPTION">
        <source>General settings of the cascade</source>
        <translation>Allgemeine Einstellungen der Kaskade</translation>
    </message>
    <message id="CASCADE_TEMP_CONTROL_TITLE">
        <source>Temperature control</source>
        <translation>Temperaturregelung</translation>
    </message>
    <message id="CASCADE_TEMP_CONTROL_DESCRIPTION">
        <source>Temperature control of the cascade</source>
        <translation>Temperaturregelung der Kaskade</translation>
    </message>
    <message id="CASCADE_PUMP_MANAGEMENT_TITLE">
        <source>Pump management</source>
        <translation>Pumpenmanagement</translation>
    </message>
    <message id="CASCADE_PUMP_MANAGEMENT_DESCRIPTION">
        <source>Pumps of the cascade</source>
        <translation>Pumpen der Kaskade</translation>
    </message>
    <message id="CASCADE_OUTSIDE_TEMP_CONTROL_TITLE">
        <source>Outdoor temperature control</source>
        <translation>Außentemperaturregelung</translation>
    </message>
    <message id="CASCADE_OUTSIDE_TEMP_CONTROL_DESCRIPTION">
        <source>Control of the cascade by the outdoor temperature</source>
        <translation>Regelung der Kaskade nach der Außentemperatur</translation>
    </message>
    <message id="CASCADE_PRODUCER_SWITCHING_TITLE">
        <source>Producer switching</source>
        <translation>Erzeugerumschaltung</translation>
    </message>
    <message id="CASCADE_PRODUCER_SWITCHING_DESCRIPTION">
        <source>When the producers of the cascade switch</source>
        <translation>Wann die Erzeuger der Kaskade schalten</translation>
    </message>
    <message id="CASCADE_POWER_CONTROL_TITLE">
        <source>Power control</source>
        <translation>Leistungsregelung</translation>
    </message>
    <message id="CASCADE_POWER_CONTROL_DESCRIPTION">
        <source>Control of the cascade by power</source>
        <translation>Regelung der Kaskade nach Leistung</translation>
    </message>
    <message id="CASCADE_HEAT_DEMAND_TITLE">
        <source>Manual heat demand</source>
        <translation>Manuelle Wärmeanforderung</translation>
    </message>
    <message id="CASCADE_HEAT_DEMAND_DESCRIPTION">
        <source>Manual heat demand of the cascade</source>
        <translation>Manuelle Wärmeanforderung der Kaskade</translation>
    </message>
    <message id="CASCADE_LOW_LOSS_HEADER_TITLE">
        <source>Low-loss header</source>
        <translation>Hydraulische Weiche</translation>
    </message>
    <message id="CASCADE_LOW_LOSS_HEADER_DESCRIPTION">
        <source>Low-loss header of the cascade</source>
        <translation>Hydraulische Weiche der Kaskade</translation>
    </message>
    <!-- Load-test modes a producer offers when it names none itself -->
    <message id="MODE_OFF">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="MODE_MINIMUM_POWER">
        <source>Minimum power</source>
        <translation>Minimale Leistung</translation>
    </message>
    <message id="MODE_MAXIMUM_POWER_CH">
        <source>Maximum power heating</source>
        <translation>Maximale Leistung Heizung</translation>
    </message>
    <message id="MODE_MAXIMUM_POWER_DHW">
        <source>Maximum power hot water</source>
        <translation>Maximale Leistung Warmwasser</translation>
    </message>
    <message id="COOLING">
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <!-- Screens and navigation -->
    <message id="Dummy menu">
        <source>Dummy menu</source>
        <translation>Dummy-Menü</translation>
    </message>
    <message id="You're seeing a dummy menu because a regular menu description could not be found">
        <source>You're seeing a dummy menu because a regular menu description could not be found</source>
        <translation>Sie sehen ein Dummy-Menü, weil keine reguläre Menübeschreibung gefunden wurde</translation>
    </message>
    <message id="ACTION_NOT_AVAILABLE_NOTIFICATION">
        <source>This action is not available now</source>
        <translation>Diese Aktion ist jetzt nicht verfügbar</translation>
    </message>
    <message id="CANCEL">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="CONFIRM">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="NO">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="YES">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="BUS_CONNECT_TITLE">
        <source>Connecting</source>
        <translation>Verbindung</translation>
    </message>
    <message id="BUS_CONNECT_DESCRIPTION">
        <source>The display connects to the appliances of the installation.</source>
        <translation>Das Display verbindet sich mit den Geräten der Anlage.</translation>
    </message>
    <message id="CONNECTING_TO_SYSTEM">
        <source>Connecting to system, please wait...</source>
        <translation>Verbindung mit dem System, bitte warten...</translation>
    </message>
    <message id="HOME_TITLE">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="HOME_DESCRIPTION">
        <source>Overview of the installation</source>
        <translation>Übersicht der Anlage</translation>
    </message>
    <message id="CASCADE_OVERVIEW_TITLE">
        <source>Cascade overview</source>
        <translation>Kaskadenübersicht</translation>
    </message>
    <!-- Operating mode of the installation -->
    <message id="OPERATING_MODE_HEATING">
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message id="OPERATING_MODE_OFF">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="OPERATING_MODE_AUTO_HEATING_COOLING">
        <source>Automatic heating and cooling</source>
        <translation>Automatisch Heizen und Kühlen</translation>
    </message>
    <message id="OPERATING_MODE_COOLING">
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message id="OPERATING_MODE_SHORT_DESCRIPTION">
        <source>Mode</source>
        <translation>Betrieb</translation>
    </message>
    <message id="OPERATING_MODE_MEDIUM_DESCRIPTION">
        <source>Operating mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message id="OPERATING_MODE_LONG_DESCRIPTION">
        <source>Operating mode of the installation</source>
        <translation>Betriebsart der Anlage</translation>
    </message>
    <message id="OPERATING_MODE_SETTING_SHORT_DESCRIPTION">
        <source>Mode</source>
        <translation>Betrieb</translation>
    </message>
    <message id="OPERATING_MODE_SETTING_MEDIUM_DESCRIPTION">
        <source>Set operating mode</source>
        <translation>Betriebsart einstellen</translation>
    </message>
    <message id="OPERATING_MODE_SETTING_LONG_DESCRIPTION">
        <source>Choose the operating mode of the installation</source>
        <translation>Betriebsart der Anlage wählen</translation>
    </message>
    <!-- The quick-select menu of zones and hot water, its sequences and the activity temperatures -->
    <message id="ZONE_QUICK_CONFIGURE_TITLE">
        <source>Quick select</source>
        <translation>Schnellauswahl</translation>
    </message>
    <message id="ZONE_QUICK_CONFIGURE_DESCRIPTION">
        <source>Choose how the zone runs.</source>
        <translation>Wählen Sie, wie die Zone arbeitet.</translation>
    </message>
    <message id="DHW_QUICK_TITLE">
        <source>Hot water</source>
        <translation>Warmwasser</translation>
    </message>
    <message id="DHW_QUICK_DESCRIPTION">
        <source>Choose how the hot water runs.</source>
        <translation>Wählen Sie, wie das Warmwasser arbeitet.</translation>
    </message>
    <message id="CH_QUICK_SCHEDULING">
        <source>Scheduling</source>
        <translation>Zeitprogramm</translation>
    </message>
    <message id="CH_QUICK_MANUAL">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="CH_QUICK_TEMP_OVERRIDE">
        <source>Temporary change</source>
        <translation>Vorübergehende Änderung</translation>
    </message>
    <message id="CH_QUICK_HOLIDAY">
        <source>Holiday</source>
        <translation>Urlaub</translation>
    </message>
    <message id="CH_QUICK_ANTIFROST">
        <source>Frost protection</source>
        <translation>Frostschutz</translation>
    </message>
    <message id="DHW_QUICK_SCHEDULING">
        <source>Scheduling</source>
        <translation>Zeitprogramm</translation>
    </message>
    <message id="DHW_QUICK_MANUAL">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="DHW_QUICK_MANUAL_MODE">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="DHW_QUICK_BOOST">
        <source>Hot-water boost</source>
        <translation>Warmwasser-Schnellladung</translation>
    </message>
    <message id="DHW_QUICK_HOLIDAY">
        <source>Holiday</source>
        <translation>Urlaub</translation>
    </message>
    <message id="DHW_QUICK_ANTIFROST">
        <source>Frost protection</source>
        <translation>Frostschutz</translation>
    </message>
    <message id="ZONE_QUICK_CONFIGURATION_NAME">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="ZONE_QUICK_CONFIGUARATION_DESCRIPTION">
        <source>All settings of this circuit.</source>
        <translation>Alle Einstellungen dieses Kreises.</translation>
    </message>
    <message id="ZONE_QUICK_OPENTHERM_CONTROLLED_TOPLINE">
        <source>Controlled by the OpenTherm device</source>
        <translation>Vom OpenTherm-Gerät geregelt</translation>
    </message>
    <message id="ZONE_QUICK_SCHEDULING">
        <source>Scheduling</source>
        <translation>Zeitprogramm</translation>
    </message>
    <message id="ZONE_QUICK_MANUAL_MODE">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="ZONE_QUICK_DHW_BOOST">
        <source>Hot-water boost</source>
        <translation>Warmwasser-Schnellladung</translation>
    </message>
    <message id="ZONE_QUICK_TEMP_OVERRIDE">
        <source>Temporary change</source>
        <translation>Vorübergehende Änderung</translation>
    </message>
    <message id="ZONE_QUICK_HOLIDAY_PROGRAM">
        <source>Holiday</source>
        <translation>Urlaub</translation>
    </message>
    <message id="ZONE_QUICK_ANTIFROST">
        <source>Frost protection</source>
        <translation>Frostschutz</translation>
    </message>
    <message id="ZONE_QUICK_INVALID_MODE">
        <source>Unknown mode</source>
        <translation>Unbekannte Betriebsart</translation>
    </message>
    <message id="ZONE_QUICK_SELECTED">
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message id="ZONE_QUICK_ACTIVITY">
        <source>Activity: </source>
        <translation>Aktivität: </translation>
    </message>
    <message id="ZONE_QUICK_ENDS">
        <source>ends</source>
        <translation>endet</translation>
    </message>
    <message id="ZONE_QUICK_OPERATION_MODE_CHANGED_SUCCESFULL_NOTIFICATION">
        <source>The mode has been changed.</source>
        <translation>Die Betriebsart wurde geändert.</translation>
    </message>
    <message id="ZONE_QUICK_OPERATION_MODE_CHANGED_FAILED_NOTIFICATION">
        <source>The mode could not be changed.</source>
        <translation>Die Betriebsart konnte nicht geändert werden.</translation>
    </message>
    <message id="QUICK_SELECT_SET_POINT_SAVED_NOTIFICATION">
        <source>The set point has been saved. The mode stays as it was.</source>
        <translation>Der Sollwert wurde gespeichert. Die Betriebsart bleibt unverändert.</translation>
    </message>
    <message id="QUICK_SELECT_TIME_PROGRAM_SAVED_NOTIFICATION">
        <source>The choice of time program has been saved. The mode stays as it was.</source>
        <translation>Die Wahl des Zeitprogramms wurde gespeichert. Die Betriebsart bleibt unverändert.</translation>
    </message>
    <message id="QUICK_SELECT_MODE_UNCHANGED_NOTIFICATION">
        <source>This mode was already on. Nothing has changed.</source>
        <translation>Diese Betriebsart war bereits eingestellt. Nichts wurde geändert.</translation>
    </message>
    <message id="OPERATING_MODE_SCHEDULING_ENABLE">
        <source>Scheduling</source>
        <translation>Zeitprogramm</translation>
    </message>
    <message id="OPERATION_MODE_SCHEDULING_ENABLE">
        <source>Scheduling</source>
        <translation>Zeitprogramm</translation>
    </message>
    <message id="OPERATING_MODE_MANUAL_ENABLE">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="HOLIDAY_MODE_ENABLE">
        <source>Holiday</source>
        <translation>Urlaub</translation>
    </message>
    <message id="HOLIDAY_MODE_CANCEL_TEMP_CHANGE_BEFORE_ENTERING">
        <source>End the running temporary change?</source>
        <translation>Die laufende vorübergehende Änderung beenden?</translation>
    </message>
    <message id="HOLIDAY_MODE_CANCEL_DHW_BOOST_BEFORE_ENTERING">
        <source>End the running hot-water boost?</source>
        <translation>Die laufende Warmwasser-Schnellladung beenden?</translation>
    </message>
    <message id="TEMP_OVERWRITE_DURATION_TITLE">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="ANTIFROST_SETPOINT_TITLE">
        <source>Frost protection temperature</source>
        <translation>Frostschutztemperatur</translation>
    </message>
    <message id="ANTIFROST_SETPOINT_DESCRIPTION">
        <source>Room temperature kept while frost protection runs.</source>
        <translation>Raumtemperatur, die der Frostschutz hält.</translation>
    </message>
    <message id="ACITIVITY_CURRENT">
        <source>Current activity:</source>
        <translation>Aktuelle Aktivität:</translation>
    </message>
    <!-- Default names of the time programs' activities -->
    <message id="ACTIVITY_SLEEP">
        <source>Sleep</source>
        <translation>Schlafen</translation>
    </message>
    <message id="ACTIVITY_HOME">
        <source>Home</source>
        <translation>Zuhause</translation>
    </message>
    <message id="ACTIVITY_AWAY">
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message id="ACTIVITY_MORNING">
        <source>Morning</source>
        <translation>Morgen</translation>
    </message>
    <message id="ACTIVITY_EVENING">
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message id="ACTIVITY_CUSTOM">
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <!-- Output test: actuator names and command values -->
    <message id="PUMPNAME_PUMP">
        <source>Pump</source>
        <translation>Pumpe</translation>
    </message>
    <message id="PUMPNAME_PUMP_DHW">
        <source>Hot-water pump</source>
        <translation>Warmwasserpumpe</translation>
    </message>
    <message id="PUMPNAME_SOURCE_PUMP">
        <source>Source pump</source>
        <translation>Quellenpumpe</translation>
    </message>
    <message id="PUMPNAME_HEATPUMP_PUMP">
        <source>Heat pump circulation pump</source>
        <translation>Wärmepumpen-Umwälzpumpe</translation>
    </message>
    <message id="VALVENAME_VALVE">
        <source>Valve</source>
        <translation>Ventil</translation>
    </message>
    <message id="VALVENAME_3_WAY_VALVE">
        <source>3-way valve</source>
        <translation>3-Wege-Ventil</translation>
    </message>
    <message id="VALVENAME_EXTERNAL_GAS_VALVE">
        <source>External gas valve</source>
        <translation>Externes Gasventil</translation>
    </message>
    <message id="VALVENAME_EXTERNAL_FUEL_VALVE">
        <source>External fuel valve</source>
        <translation>Externes Ölventil</translation>
    </message>
    <message id="VALVENAME_HYDRAULIC_VALVE">
        <source>Hydraulic valve</source>
        <translation>Hydraulikventil</translation>
    </message>
    <message id="STATUSNAMES_PHONE_OUTPUT">
        <source>Phone output</source>
        <translation>Telefonausgang</translation>
    </message>
    <message id="STATUSNAMES_STATUS">
        <source>Status output</source>
        <translation>Statusausgang</translation>
    </message>
    <message id="BACKUPNAME_BACKUP">
        <source>Backup heater</source>
        <translation>Zusatzheizung</translation>
    </message>
    <message id="BACKUPNAME_HYDRAULIC_BACKUP">
        <source>Hydraulic backup heater</source>
        <translation>Hydraulische Zusatzheizung</translation>
    </message>
    <message id="BACKUPNAME_ELECTRICAL_BACKUP">
        <source>Electrical backup heater</source>
        <translation>Elektrische Zusatzheizung</translation>
    </message>
    <message id="FANNAMES_FANSPEED">
        <source>Fan speed</source>
        <translation>Gebläsedrehzahl</translation>
    </message>
    <message id="OFF">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="ON">
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message id="OPEN">
        <source>Open</source>
        <translation>Auf</translation>
    </message>
    <message id="CLOSE">
        <source>Close</source>
        <translation>Zu</translation>
    </message>
    <message id="CH">
        <source>CH</source>
        <translation>HZ</translation>
    </message>
    <message id="DHW">
        <source>DHW</source>
        <translation>WW</translation>
    </message>
    <!-- The main menu, the small menus and the fixed service entries. -->
    <message id="GENERIC_PARAMS_EDIT_TITLE">
        <source>GENERIC_PARAMS_EDIT_TITLE</source>
        <translation>Parameter</translation>
    </message>
    <message id="INSTALLER_ACCESS_HEADER">
        <source>INSTALLER_ACCESS_HEADER</source>
        <translation>Installateurzugang</translation>
    </message>
    <message id="INSTALLER_ACCESS">
        <source>INSTALLER_ACCESS</source>
        <translation>Installateurzugang</translation>
    </message>
    <message id="ACTION_NO_AVAILABLE">
        <source>ACTION_NO_AVAILABLE</source>
        <translation>Diese Aktion ist nicht verfügbar</translation>
    </message>
    <message id="UNIT_SETTINGS_INSTALLER_ACCESS_REQUIRED">
        <source>Installer access is required to open these settings.</source>
        <translation>Für diese Einstellungen ist der Installateurzugang nötig.</translation>
    </message>
    <message id="MAIN_MENU_TITLE">
        <source>MAIN_MENU_TITLE</source>
        <translation>Menü</translation>
    </message>
    <message id="MAIN_MENU_DESCRIPTION">
        <source>MAIN_MENU_DESCRIPTION</source>
        <translation>Einstellungen, Informationen und Installateurfunktionen</translation>
    </message>
    <message id="ADVANCED_SERVICE_MENU_TITLE">
        <source>ADVANCED_SERVICE_MENU_TITLE</source>
        <translation>Erweiterter Service</translation>
    </message>
    <message id="ADVANCED_SERVICE_MENU_DESCRIPTION">
        <source>ADVANCED_SERVICE_MENU_DESCRIPTION</source>
        <translation>Konfigurationsnummern, Buserkennung, Inbetriebnahme-Einstellungen und Werkseinstellungen</translation>
    </message>
    <message id="SET_INTO_MODE">
        <source>SET_INTO_MODE</source>
        <translation>Wechseln zu </translation>
    </message>
    <message id="ERROR_HISTORY_TITLE">
        <source>ERROR_HISTORY_TITLE</source>
        <translation>Fehlerhistorie</translation>
    </message>
    <message id="ERROR_HISTORY_DESCRIPTION">
        <source>ERROR_HISTORY_DESCRIPTION</source>
        <translation>Die letzten Fehler der Geräte</translation>
    </message>
    <message id="POWER">
        <source>POWER</source>
        <translation>Leistung: </translation>
    </message>
    <message id="DE-AIR">
        <source>DE-AIR</source>
        <translation>Entlüftung</translation>
    </message>
    <message id="BURNER_ON">
        <source>BURNER_ON</source>
        <translation>Brenner an</translation>
    </message>
    <message id="BURNER_OFF">
        <source>BURNER_OFF</source>
        <translation>Brenner aus</translation>
    </message>
    <message id="HEAT_DEMAND_MANUAL">
        <source>HEAT_DEMAND_MANUAL</source>
        <translation>Manuelle Wärmeanforderung</translation>
    </message>
    <message id="HEAT_PUMP_ON">
        <source>HEAT_PUMP_ON</source>
        <translation>Wärmepumpe an</translation>
    </message>
    <message id="HEAT_PUMP_OFF">
        <source>HEAT_PUMP_OFF</source>
        <translation>Wärmepumpe aus</translation>
    </message>
    <message id="ELECTRICAL_BACKUP_ON">
        <source>ELECTRICAL_BACKUP_ON</source>
        <translation>Elektro-Zusatzheizung an</translation>
    </message>
    <message id="PAC_ON">
        <source>PAC_ON</source>
        <translation>Generator an</translation>
    </message>
    <message id="PAC_OFF">
        <source>PAC_OFF</source>
        <translation>Generator aus</translation>
    </message>
    <message id="TANK_TEMP">
        <source>TANK_TEMP</source>
        <translation>Speichertemperatur</translation>
    </message>
    <message id="DHW_TEMP">
        <source>DHW_TEMP</source>
        <translation>Warmwassertemperatur</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_TITLE">
        <source>SERVICE_NOTIFICATION_TITLE</source>
        <translation>Servicemeldung</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_DESCRIPTION">
        <source>SERVICE_NOTIFICATION_DESCRIPTION</source>
        <translation>Servicemeldungen der Geräte</translation>
    </message>
    <message id="ACTIVITY_NAMES_HEATING_TITLE">
        <source>ACTIVITY_NAMES_HEATING_TITLE</source>
        <translation>Namen der Heizaktivitäten</translation>
    </message>
    <message id="ACTIVITY_NAMES_HEATING_SET_DESCRIPTION">
        <source>ACTIVITY_NAMES_HEATING_SET_DESCRIPTION</source>
        <translation>Namen der Heizaktivitäten festlegen</translation>
    </message>
    <message id="ACTIVITY_NAMES_COOLING_TITLE">
        <source>ACTIVITY_NAMES_COOLING_TITLE</source>
        <translation>Namen der Kühlaktivitäten</translation>
    </message>
    <message id="ACTIVITY_NAMES_COOLING_SET_DESCRIPTION">
        <source>ACTIVITY_NAMES_COOLING_SET_DESCRIPTION</source>
        <translation>Namen der Kühlaktivitäten festlegen</translation>
    </message>
    <message id="VERSION_INFO_TITLE">
        <source>VERSION_INFO_TITLE</source>
        <translation>Versionsinformationen</translation>
    </message>
    <message id="VERSION_INFO_DESCRIPTION">
        <source>VERSION_INFO_DESCRIPTION</source>
        <translation>Softwareversionen der Geräte</translation>
    </message>
    <message id="CN_NUMBERS_TITLE">
        <source>CN_NUMBERS_TITLE</source>
        <translation>Konfigurationsnummern</translation>
    </message>
    <message id="CN_NUMBERS_SET_DESCRIPTION">
        <source>CN_NUMBERS_SET_DESCRIPTION</source>
        <translation>Konfigurationsnummern eines Geräts einstellen</translation>
    </message>
    <message id="AUTO_FILLING_TITLE">
        <source>AUTO_FILLING_TITLE</source>
        <translation>Automatisches Befüllen</translation>
    </message>
    <message id="AUTO_FILLING_CONFIGURE_DESCRIPTION">
        <source>AUTO_FILLING_CONFIGURE_DESCRIPTION</source>
        <translation>Anlage mit Wasser befüllen</translation>
    </message>
    <message id="LOAD_TEST_TITLE">
        <source>LOAD_TEST_TITLE</source>
        <translation>Lasttest</translation>
    </message>
    <message id="LOAD_TEST_DESCRIPTION">
        <source>LOAD_TEST_DESCRIPTION</source>
        <translation>Gerät mit fester Last betreiben</translation>
    </message>
    <message id="MODULATION_BURNER_CONFIGURE_TITLE">
        <source>MODULATION_BURNER_CONFIGURE_TITLE</source>
        <translation>Brennermodulation</translation>
    </message>
    <message id="MODULATION_BURNER_CONFIGURE_DESCRIPTION">
        <source>MODULATION_BURNER_CONFIGURE_DESCRIPTION</source>
        <translation>Modulation des Brenners einstellen</translation>
    </message>
    <message id="OUTPUT_TEST_TITLE">
        <source>OUTPUT_TEST_TITLE</source>
        <translation>Ausgangstest</translation>
    </message>
    <message id="OUTPUT_TEST_DESCRIPTION">
        <source>OUTPUT_TEST_DESCRIPTION</source>
        <translation>Ausgänge eines Geräts von Hand schalten</translation>
    </message>
    <message id="INPUT_TEST_TITLE">
        <source>INPUT_TEST_TITLE</source>
        <translation>Eingangstest</translation>
    </message>
    <message id="INPUT_TEST_DESCRIPTION">
        <source>INPUT_TEST_DESCRIPTION</source>
        <translation>Eingänge eines Geräts anzeigen</translation>
    </message>
    <message id="BOILER_DEAERATION_TITLE">
        <source>BOILER_DEAERATION_TITLE</source>
        <translation>Entlüftung</translation>
    </message>
    <message id="BOILER_DEAERATION_DESCRIPTION">
        <source>BOILER_DEAERATION_DESCRIPTION</source>
        <translation>Luft aus dem Heizkreis entfernen</translation>
    </message>
    <message id="BOILER_CALIBRATION_TITLE">
        <source>BOILER_CALIBRATION_TITLE</source>
        <translation>Gaskalibrierung</translation>
    </message>
    <message id="BOILER_CALIBRATION_DESCRIPTION">
        <source>BOILER_CALIBRATION_DESCRIPTION</source>
        <translation>Brenner auf das gelieferte Gas kalibrieren</translation>
    </message>
    <message id="BOILER_CALIBRATION_HELD_BY_ERROR">
        <source>The gas calibration cannot run while this error is active.</source>
        <translation>Die Gaskalibrierung kann wegen dieses Fehlers nicht laufen.</translation>
    </message>
    <message id="BOILER_DEAERATION_HELD_BY_ERROR">
        <source>The deaeration cannot run while this error is active.</source>
        <translation>Die Entlüftung kann wegen dieses Fehlers nicht laufen.</translation>
    </message>
    <message id="GAS_CALIBRATION_START_CANCEL_HINTTEXT">
        <source>Hold %1 to start, %2 to cancel</source>
        <translation>%1 halten zum Starten, %2 zum Abbrechen</translation>
    </message>
    <message id="GAS_CALIBRATION_START_HINTTEXT">
        <source>Hold %1 to start</source>
        <translation>%1 halten zum Starten</translation>
    </message>
    <message id="GAS_CALIBRATION_CHECK_TASK_DESCRIPTION">
        <source>Before calibrating, check:</source>
        <translation>Vor dem Kalibrieren prüfen:</translation>
    </message>
    <message id="GAS_CALIBRATION_CHECK_FLUE_TASK_DESCRIPTION">
        <source>Flue gas path is clear</source>
        <translation>Abgasweg ist frei</translation>
    </message>
    <message id="GAS_CALIBRATION_CHECK_GAS_PRESSURE_TASK_DESCRIPTION">
        <source>Gas supply pressure is correct</source>
        <translation>Gasfließdruck ist korrekt</translation>
    </message>
    <message id="GAS_CALIBRATION_CHECK_VALVES_TAP_TASK_DESCRIPTION">
        <source>Valves are open and a hot-water tap can draw</source>
        <translation>Ventile sind offen, ein Warmwasserhahn kann zapfen</translation>
    </message>
    <message id="GAS_CALIBRATION_DURATION_INFOTEXT">
        <source>The calibration takes about 5 minutes</source>
        <translation>Die Kalibrierung dauert etwa 5 Minuten</translation>
    </message>
    <message id="GAS_CALIBRATION_STARTED_SUCCESSFULLY_NOTIFICATION">
        <source>Calibration started</source>
        <translation>Kalibrierung gestartet</translation>
    </message>
    <message id="CALIBRATION_COULD_NOT_BE_STARTED">
        <source>Calibration could not be started</source>
        <translation>Kalibrierung konnte nicht gestartet werden</translation>
    </message>
    <message id="CALIBRATION_PROGRESS_TITLE">
        <source>Calibration in progress</source>
        <translation>Kalibrierung läuft</translation>
    </message>
    <message id="GAS_CALIBRATION_ABORT_HINTTEXT">
        <source>Press %1 to abort</source>
        <translation>%1 drücken zum Abbrechen</translation>
    </message>
    <message id="GAS_CALIBRATION_ABORT_CONFORMATION_HINTTEXT">
        <source>Abort the calibration?</source>
        <translation>Kalibrierung abbrechen?</translation>
    </message>
    <message id="GAS_CALIBRATION_ABORTED_SUCCESSFULLY_NOTIFICATION">
        <source>Calibration aborted</source>
        <translation>Kalibrierung abgebrochen</translation>
    </message>
    <message id="GAS_CALIBRATION_ABORT_FAILED_NOTIFICATION">
        <source>Calibration could not be aborted</source>
        <translation>Kalibrierung konnte nicht abgebrochen werden</translation>
    </message>
    <message id="CALlIBRATION_COMPLETED_TITLE">
        <source>Calibration completed</source>
        <translation>Kalibrierung abgeschlossen</translation>
    </message>
    <message id="GAS_CALIBRATION_CONFIRM_CALIBRATED_HINTTEXT">
        <source>Press %1 to confirm</source>
        <translation>%1 drücken zum Bestätigen</translation>
    </message>
    <message id="GAS_CALIBRATION_COMPLETIONTEXT">
        <source>Burner calibrated</source>
        <translation>Brenner kalibriert</translation>
    </message>
    <message id="CALIBRATION_PREMATURELY_ENDED_TITLE">
        <source>Calibration ended early</source>
        <translation>Kalibrierung vorzeitig beendet</translation>
    </message>
    <message id="GAS_CALIBRATION_PREMATURELY_ENDED_HINTTEXT">
        <source>Press %1 to confirm</source>
        <translation>%1 drücken zum Bestätigen</translation>
    </message>
    <message id="GAS_CALIBRATION_PREMATURELY_ENDED_TEXT">
        <source>Calibration not completed</source>
        <translation>Kalibrierung nicht abgeschlossen</translation>
    </message>
    <message id="GAS_TYPE_SELECTION_TITLE">
        <source>GAS_TYPE_SELECTION_TITLE</source>
        <translation>Gasart</translation>
    </message>
    <message id="GAS_TYPE_SELECTION_DESCRIPTION">
        <source>GAS_TYPE_SELECTION_DESCRIPTION</source>
        <translation>Gasart des Geräts wählen</translation>
    </message>
    <message id="GAS_TYPE_SELECTION_CONFIRMATION_DESCRIPTION">
        <source>GAS_TYPE_SELECTION_CONFIRMATION_DESCRIPTION</source>
        <translation>Gerät auf diese Gasart einstellen?%1</translation>
    </message>
    <message id="GAS_TYPE_SELECTION_SAVE_NOTIFICATION">
        <source>GAS_TYPE_SELECTION_SAVE_NOTIFICATION</source>
        <translation>Die Gasart ist gespeichert</translation>
    </message>
    <message id="GAS_TYPE_SELECTION_SAVE_FAILED_NOTIFICATION">
        <source>GAS_TYPE_SELECTION_SAVE_FAILED_NOTIFICATION</source>
        <translation>Die Gasart konnte nicht gespeichert werden</translation>
    </message>
    <message id="GAS_TYPE_INVALID_SELECTION_NOTIFICATION">
        <source>GAS_TYPE_INVALID_SELECTION_NOTIFICATION</source>
        <translation>Zuerst eine Gasart wählen</translation>
    </message>
    <message id="FIRMWARE_UPDATE_TITLE">
        <source>FIRMWARE_UPDATE_TITLE</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message id="FIRMWARE_UPDATE_DESCRIPTION">
        <source>FIRMWARE_UPDATE_DESCRIPTION</source>
        <translation>Software dieses Bedienteils aktualisieren</translation>
    </message>
    <message id="INSTALLER_SETUP_TITLE">
        <source>INSTALLER_SETUP_TITLE</source>
        <translation>Installateurübersicht</translation>
    </message>
    <message id="INSTALLER_SETUP_DESCRIPTION">
        <source>INSTALLER_SETUP_DESCRIPTION</source>
        <translation>Alle Funktionsgruppen aller Geräte</translation>
    </message>
    <message id="ERROR">
        <source>ERROR</source>
        <translation>Störung</translation>
    </message>
    <message id="ERROR_STATUS">
        <source>ERROR_STATUS</source>
        <translation>Störungsstatus</translation>
    </message>
    <message id="ERROR_LOCKING">
        <source>ERROR_LOCKING</source>
        <translation>Verriegelnde Störung</translation>
    </message>
    <message id="ERROR_BLOCKING">
        <source>ERROR_BLOCKING</source>
        <translation>Blockierende Störung</translation>
    </message>
    <message id="WARNING">
        <source>WARNING</source>
        <translation>Warnung</translation>
    </message>
    <message id="STATUS">
        <source>STATUS</source>
        <translation>Status</translation>
    </message>
    <message id="SYSTEM_STATUS_OVERVIEW_DEAIR_PROGRESS">
        <source>SYSTEM_STATUS_OVERVIEW_DEAIR_PROGRESS</source>
        <translation>Entlüftung: %1 % erledigt</translation>
    </message>
    <message id="SYSTEM_OVERVIEW_TITLE">
        <source>SYSTEM_OVERVIEW_TITLE</source>
        <translation>Systemübersicht</translation>
    </message>
    <message id="SYSTEM_OVERVIEW_DESCRIPTION">
        <source>SYSTEM_OVERVIEW_DESCRIPTION</source>
        <translation>Hauptbildschirm anzeigen</translation>
    </message>
    <message id="INSTALLER_ACCESS_ENABLE">
        <source>INSTALLER_ACCESS_ENABLE</source>
        <translation>Installateurzugang</translation>
    </message>
    <message id="INSTALLER_ACCESS_ENABLE_DESCRIPTION">
        <source>INSTALLER_ACCESS_ENABLE_DESCRIPTION</source>
        <translation>Installateurcode eingeben</translation>
    </message>
    <message id="INSTALLER_ACCESS_DISABLE">
        <source>INSTALLER_ACCESS_DISABLE</source>
        <translation>Installateurzugang beenden</translation>
    </message>
    <message id="INSTALLER ACEESS_DISABLE_DESCRIPTION">
        <source>INSTALLER ACEESS_DISABLE_DESCRIPTION</source>
        <translation>Zurück zum Benutzerzugang</translation>
    </message>
    <message id="LOCAL_BUS_AUTODETECT_TITLE">
        <source>LOCAL_BUS_AUTODETECT_TITLE</source>
        <translation>Erkennung lokaler Bus</translation>
    </message>
    <message id="LOCAL_BUS_AUTODETECT_DESCRIPTION">
        <source>LOCAL_BUS_AUTODETECT_DESCRIPTION</source>
        <translation>Geräte am lokalen Bus neu erkennen</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_SAVE_AS_TITLE">
        <source>COMMISSIONING_SETTINGS_SAVE_AS_TITLE</source>
        <translation>Inbetriebnahme-Einstellungen speichern</translation>
    </message>
    <message id="COMMISSIONING_SETTIGS_SAVE_AS_DESCRIPTION">
        <source>COMMISSIONING_SETTIGS_SAVE_AS_DESCRIPTION</source>
        <translation>Aktuelle Einstellungen als Inbetriebnahme-Einstellungen speichern</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_REVERT_TITLE">
        <source>COMMISSIONING_SETTINGS_REVERT_TITLE</source>
        <translation>Inbetriebnahme-Einstellungen wiederherstellen</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_REVERT_DESCRIPTION">
        <source>COMMISSIONING_SETTINGS_REVERT_DESCRIPTION</source>
        <translation>Gespeicherte Inbetriebnahme-Einstellungen zurückschreiben</translation>
    </message>
    <message id="FACTORY_RESET_TITLE">
        <source>FACTORY_RESET_TITLE</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message id="FACTORY_RESET_DESCRIPTION">
        <source>FACTORY_RESET_DESCRIPTION</source>
        <translation>Alle Geräte auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message id="QUICK_SELECT_EREASE_HOLIDAY_AND_TEMP_CHANGE">
        <source>QUICK_SELECT_EREASE_HOLIDAY_AND_TEMP_CHANGE</source>
        <translation>Dies beendet den Urlaub und die vorübergehende Änderung</translation>
    </message>
    <message id="QUICK_SELECT_EREASE_TEMP_CHANGE">
        <source>QUICK_SELECT_EREASE_TEMP_CHANGE</source>
        <translation>Dies beendet die vorübergehende Änderung</translation>
    </message>
    <message id="QUICK_SELECT_EREASE_HOLIDAY">
        <source>QUICK_SELECT_EREASE_HOLIDAY</source>
        <translation>Dies beendet den Urlaub</translation>
    </message>
    <message id="OPERATING_MODE_CHANGED">
        <source>OPERATING_MODE_CHANGED</source>
        <translation>Betriebsart geändert</translation>
    </message>
    <!-- Titles and help texts of the commissioning, settings, licence and installer-details menus; the
         blank text stands where a menu has no help text. -->
    <message id="COMMISSIONING_MENU_TITLE">
        <source>Commissioning</source>
        <translation>Inbetriebnahme</translation>
    </message>
    <message id="COMMISSIONING_MENU_DESCRIPTION">
        <source>Filling, tests, deaeration and gas settings of the heat producer</source>
        <translation>Befüllen, Tests, Entlüften und Gaseinstellungen des Wärmeerzeugers</translation>
    </message>
    <message id="COMMISSIONING_WIZARD_TITLE">
        <source>First start</source>
        <translation>Erster Start</translation>
    </message>
    <message id="COMMISSIONG_WIZARD_DESCRIPTION">
        <source>The settings the installation needs before its first start</source>
        <translation>Die Einstellungen, die die Anlage vor dem ersten Start braucht</translation>
    </message>
    <message id="SYSTEM_SETTINGS_TITLE">
        <source>System settings</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message id="SYSTEM_SETTINGS_DESCRIPTION">
        <source>Settings of this display unit</source>
        <translation>Einstellungen dieser Bedieneinheit</translation>
    </message>
    <message id="LICENSE_INFO_TITLE">
        <source>Licence information</source>
        <translation>Lizenzinformationen</translation>
    </message>
    <message id="LICENSE_INFO_DESCRIPTION">
        <source>The licences of the software in this unit</source>
        <translation>Die Lizenzen der Software in diesem Gerät</translation>
    </message>
    <message id="LICENSE_INFO">
        <source>LICENSE_INFO</source>
        <translation>Open-Source-Lizenzen</translation>
    </message>
    <message id="LICENSE_INFO_NOTICE">
        <source>LICENSE_INFO_NOTICE</source>
        <translation>Dieses Produkt verwendet das Qt-Framework, Version %1, unter der %2. Der vollständige Lizenztext steht unter %3 zum Herunterladen bereit. Auf schriftliche Anfrage an %4, %5, stellt %4 den Quellcode des Frameworks, wie er in diesem Produkt verwendet wird, bereit, für jede Version drei Jahre lang nach der Veröffentlichung der Firmware, die diesen Hinweis zeigt.</translation>
    </message>
    <message id="INSTALLER_DETAILS_TITLE">
        <source>Installer details</source>
        <translation>Angaben zum Installateur</translation>
    </message>
    <message id="INSTALLER_DETAILS_REVIEW_DESCRIPTION">
        <source>Name and telephone number of your installer</source>
        <translation>Name und Telefonnummer Ihres Installateurs</translation>
    </message>
    <message id="INSTALLER_DETAILS_SET_DESCRIPTION">
        <source>Enter the installer's name and telephone number</source>
        <translation>Name und Telefonnummer des Installateurs eingeben</translation>
    </message>
    <message id="EMPTY_STRING">
        <source> </source>
        <translation> </translation>
    </message>
    <!-- Multiple-list screens, error popups and configuration numbers -->
    <message id="FUNCTIONGROUP_PARAMETERS_NAME">
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message id="FUNCTIONGROUP_PARAMETERS_DESCRIPTION">
        <source>Settings of this function group</source>
        <translation>Einstellungen dieser Funktionsgruppe</translation>
    </message>
    <message id="FUNCTIONGROUP_SIGNALS_NAME">
        <source>Signals</source>
        <translation>Signale</translation>
    </message>
    <message id="FUNCTIONGROUP_SIGNALS_DESCRIPTION">
        <source>Measured and calculated values of this function group</source>
        <translation>Gemessene und berechnete Werte dieser Funktionsgruppe</translation>
    </message>
    <message id="FUNCTIONGROUP_COUNTERS_NAME">
        <source>Counters</source>
        <translation>Zähler</translation>
    </message>
    <message id="FUNCTIONGROUP_COUNTERS_DESCRIPTION">
        <source>Operating hours and counts of this function group</source>
        <translation>Betriebsstunden und Zählerstände dieser Funktionsgruppe</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_PARAMETERS_NAME">
        <source>Advanced parameters</source>
        <translation>Erweiterte Parameter</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_PARAMETERS_DESCRIPTION">
        <source>Advanced settings of this function group</source>
        <translation>Erweiterte Einstellungen dieser Funktionsgruppe</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_SIGNALS_NAME">
        <source>Advanced signals</source>
        <translation>Erweiterte Signale</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_SIGNALS_DESCRIPTION">
        <source>Advanced values of this function group</source>
        <translation>Erweiterte Werte dieser Funktionsgruppe</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_COUNTERS_NAME">
        <source>Advanced counters</source>
        <translation>Erweiterte Zähler</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_COUNTERS_DESCRIPTION">
        <source>Advanced counts of this function group</source>
        <translation>Erweiterte Zählerstände dieser Funktionsgruppe</translation>
    </message>
    <message id="DEVICE_SELECT">
        <source>Select a device: </source>
        <translation>Gerät wählen: </translation>
    </message>
    <message id="ERROR_ACTIVE_NOTIFICATION">
        <source>An error is active</source>
        <translation>Ein Fehler ist aktiv</translation>
    </message>
    <message id="ERROR_MISSING_CN_NUMBERS">
        <source>The configuration numbers are missing; please set them</source>
        <translation>Die Konfigurationsnummern fehlen; bitte einstellen</translation>
    </message>
    <message id="ERROR_INFO_TITLE">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="ERROR_INFO_DESCRIPTION">
        <source>Current error of the installation</source>
        <translation>Aktueller Fehler der Anlage</translation>
    </message>
    <message id="ERROR_INVALIDATE_NOTIFICATION">
        <source>The error is no longer active</source>
        <translation>Der Fehler ist nicht mehr aktiv</translation>
    </message>
    <message id="LOCKING_ERROR_RESETTING_NOTIFICATION">
        <source>Resetting the error...</source>
        <translation>Fehler wird zurückgesetzt...</translation>
    </message>
    <message id="LOCKING_ERROR_RESET_SUCCESFULLY_NOTIFICATION">
        <source>The error has been reset</source>
        <translation>Der Fehler wurde zurückgesetzt</translation>
    </message>
    <message id="LOCKING_ERROR_RESET_FAILED_NOTIFICATION">
        <source>The error could not be reset</source>
        <translation>Der Fehler konnte nicht zurückgesetzt werden</translation>
    </message>
    <message id="ERROR_TO_MANY_RESETS_PERFORMED">
        <source>Too many resets; switch the appliance off and on again</source>
        <translation>Zu viele Rücksetzungen; Gerät aus- und wieder einschalten</translation>
    </message>
    <message id="ERROR_PRESS_AND_HOLD_TO_RESET">
        <source>Press and hold %1 to reset</source>
        <translation>%1 gedrückt halten zum Zurücksetzen</translation>
    </message>
    <message id="ERROR_PRESS_BTN_TO_HIDE">
        <source>Press %1 to hide</source>
        <translation>%1 drücken zum Ausblenden</translation>
    </message>
    <message id="ERROR_WIZARD_STEP_MENU_LEAVES">
        <source>It goes on once the error is gone; press Menu to leave.</source>
        <translation>Ist der Fehler behoben, geht es weiter; Menü zum Verlassen.</translation>
    </message>
    <message id="ERROR_WIZARD_STEP_WAITS">
        <source>It goes on once the error is gone.</source>
        <translation>Ist der Fehler behoben, geht es weiter.</translation>
    </message>
    <message id="ERROR_CODE">
        <source>Error code</source>
        <translation>Fehlercode</translation>
    </message>
    <message id="BAR">
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message id="CN_NUMBERS_LOCATE_BOILER_DESCRIPTION">
        <source>The configuration numbers are on the type plate of the boiler</source>
        <translation>Die Konfigurationsnummern stehen auf dem Typenschild des Kessels</translation>
    </message>
    <message id="CN_NUMBERS_CANNOT_EXIT_NOTIFICATION">
        <source>Set the configuration numbers before leaving</source>
        <translation>Vor dem Verlassen die Konfigurationsnummern einstellen</translation>
    </message>
    <message id="CN_NUMBERS_SETTING_NOTIFICATION">
        <source>Setting the configuration numbers...</source>
        <translation>Konfigurationsnummern werden eingestellt...</translation>
    </message>
    <message id="CN_NUMBERS_INCORRECT_NOTIFICATION">
        <source>The configuration numbers could not be set</source>
        <translation>Die Konfigurationsnummern konnten nicht eingestellt werden</translation>
    </message>
    <message id="CN_NUMBERS_SET_NOTIFICATION">
        <source>The configuration numbers have been set</source>
        <translation>Die Konfigurationsnummern wurden eingestellt</translation>
    </message>
    <message id="CN1">
        <source>CN1</source>
        <translation>CN1</translation>
    </message>
    <message id="CN2">
        <source>CN2</source>
        <translation>CN2</translation>
    </message>
    <message id="CN_NUMBERS_EDIT">
        <source>Edit configuration number</source>
        <translation>Konfigurationsnummer ändern</translation>
    </message>
    <!-- Redirections by appliance events and the return after a configuration change -->
    <message id="SERVICE_NOTIFICATION_REDIRECTING_TO_SERVICE_NOTIFICATION_MENU_NOTIFICATION">
        <source>A device asks for service: showing its service notification</source>
        <translation>Ein Gerät meldet Wartungsbedarf: Wartungsmeldung wird angezeigt</translation>
    </message>
    <message id="LOAD_TEST_ACITIVE_REDIRECTING_TO_LOAD_TEST_MENU_NOTIFICATION">
        <source>A load test is active: showing the load test</source>
        <translation>Ein Lasttest ist aktiv: Lasttest wird angezeigt</translation>
    </message>
    <message id="AUTOFILLING_NEEDED_REDIRECTING_TO_AUTOFILLING_MENU_NOTIFICATION">
        <source>The installation needs filling: showing auto filling</source>
        <translation>Die Anlage muss befüllt werden: Automatische Befüllung wird angezeigt</translation>
    </message>
    <message id="OPERATING_MODE_CHANGED_RETURNING_TO_MAIN_MENU_NOTIFICATION">
        <source>The installation changed: returning to %1</source>
        <translation>Die Anlage hat sich geändert: zurück zu %1</translation>
    </message>
    <message id="LIST_EMPTY">
        <source>Nothing to show here.</source>
        <translation>Hier gibt es nichts anzuzeigen.</translation>
    </message>
    <message id="NO_SCHEDULED_TIMES">
        <source>No scheduled times</source>
        <translation>Keine Schaltzeiten</translation>
    </message>
    <message id="SCHEDULE_LOADING">
        <source>Loading schedule</source>
        <translation>Zeitprogramm wird geladen</translation>
    </message>
    <message id="SCHEDULE_COPY_FROM_TO">
        <source>Copy Schedule from %1 to:</source>
        <translation>Zeitprogramm von %1 kopieren nach:</translation>
    </message>
    <message id="SCHEDULE_ENTRY_EDIT">
        <source>Edit schedule entry</source>
        <translation>Schaltzeit bearbeiten</translation>
    </message>
    <message id="SCHEDULE_ADD_TIME_AND_ACTIVITY">
        <source>Add time and Activity</source>
        <translation>Zeit und Aktivität hinzufügen</translation>
    </message>
    <message id="SCHEDULE_COPY_TO_OTHER_DAY">
        <source>Copy to other day</source>
        <translation>Auf anderen Tag kopieren</translation>
    </message>
    <message id="SCHEDULE_SET_ACTIVITY_TEMP">
        <source>Set activity temperatures</source>
        <translation>Aktivitätstemperaturen einstellen</translation>
    </message>
    <message id="SCHEDULE_1">
        <source>Schedule 1</source>
        <translation>Zeitprogramm 1</translation>
    </message>
    <message id="SCHEDULE_2">
        <source>Schedule 2</source>
        <translation>Zeitprogramm 2</translation>
    </message>
    <message id="SCHEDULE_3">
        <source>Schedule 3</source>
        <translation>Zeitprogramm 3</translation>
    </message>
    <message id="WEEKDAY_MONDAY">
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message id="WEEKDAY_TUESDAY">
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message id="WEEKDAY_WEDNESDAY">
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message id="WEEKDAY_THURSDAY">
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message id="WEEKDAY_FRIDAY">
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message id="WEEKDAY_SATURDAY">
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message id="WEEKDAY_SUNDAY">
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message id="COPY_AND_FINISH">
        <source>     Copy and finish</source>
        <translation>     Kopieren und beenden</translation>
    </message>
    <message id="SCHEDUlE_MAX_SCHEDULE_POINTS_REACHED">
        <source>Reached maximum schedule points</source>
        <translation>Höchstzahl an Schaltzeiten erreicht</translation>
    </message>
    <message id="SCHEDULE_SELECT_DIFFERENT_TIME">
        <source>Select a different time, please</source>
        <translation>Bitte eine andere Zeit wählen</translation>
    </message>
    <message id="DELETE">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="SCHEDULE_COPIED_NOTIFICATION">
        <source>Schedule copied</source>
        <translation>Zeitprogramm kopiert</translation>
    </message>
    <message id="ACTIVITY_NAME">
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <!-- The numeric editor's barrel page -->
    <message id="RANGE">
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <!-- The operating-mode menu -->
    <message id="OPERATING_MODE_TITLE">
        <source>Operating mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message id="CURRENT_MODE_IS">
        <source>Current mode: %1</source>
        <translation>Aktuelle Betriebsart: %1</translation>
    </message>
    <message id="SET_INTO_MODE_X">
        <source>Switch the appliance to %1</source>
        <translation>Gerät auf %1 umschalten</translation>
    </message>
    <!-- The cascade overview and a producer's detail screen -->
    <message id="CASCADE_PRODUCER_DETAILS_TITLE">
        <source>Producer details</source>
        <translation>Erzeugerdetails</translation>
    </message>
    <message id="CASCADE_PRODUCER_DETAILS_DESCRIPION">
        <source>The producer's power and flow temperature</source>
        <translation>Leistung und Vorlauftemperatur des Erzeugers</translation>
    </message>
    <message id="CASCADE_PRODUCER_POWER">
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message id="CASCADE_PRODUCER_RANK">
        <source>Switching rank</source>
        <translation>Schaltrang</translation>
    </message>
    <message id="CASCADE_PRODUCER_LOCKED">
        <source>Locking error</source>
        <translation>Verriegelnde Störung</translation>
    </message>
    <message id="CASCADE_PRODUCER_PUMP_ON">
        <source>Pump running</source>
        <translation>Pumpe läuft</translation>
    </message>
    <message id="CASCADE_PRODUCER_SERVICE">
        <source>Service due</source>
        <translation>Wartung fällig</translation>
    </message>
    <message id="CASCADE_PRODUCER_FROST_PROTECTION">
        <source>Frost protection</source>
        <translation>Frostschutz</translation>
    </message>
    <message id="CASCADE_PRODUCER_CHIMNEY_SWEEP">
        <source>Chimney sweep test</source>
        <translation>Schornsteinfegertest</translation>
    </message>
    <message id="CASCADE_PRODUCER_DHW_ACTIVE">
        <source>Heating hot water</source>
        <translation>Warmwasserbereitung</translation>
    </message>
    <message id="CASCADE_PRODUCER_CH_OFF">
        <source>Central heating off</source>
        <translation>Heizung aus</translation>
    </message>
    <message id="CASCADE_PRODUCER_DHW_OFF">
        <source>Hot water off</source>
        <translation>Warmwasser aus</translation>
    </message>
    <message id="BOILER">
        <source>Boiler</source>
        <translation>Kessel</translation>
    </message>
    <message id="PRODUCER">
        <source>Producer</source>
        <translation>Erzeuger</translation>
    </message>
    <message id="SYSTEM">
        <source>System</source>
        <translation>Anlage</translation>
    </message>
    <message id="DEMAND">
        <source>Demand</source>
        <translation>Bedarf</translation>
    </message>
    <message id="CASCADE_INACTIVE">
        <source>Cascade inactive.</source>
        <translation>Kaskade inaktiv.</translation>
    </message>
    <message id="PRESS">
        <source>Press</source>
        <translation>Drücken Sie</translation>
    </message>
    <message id="CASCADE_ENABLE_MASTER_FUNCTION_TO_ACTIVATE">
        <source>and enable master function to activate cascade.</source>
        <translation>und aktivieren Sie die Masterfunktion, um die Kaskade einzuschalten.</translation>
    </message>
    <message id="CASCADE_INSTALLER_ACCESS_REQUIRED_HINTTEXT">
        <source>Installer access is required to change the cascade settings.</source>
        <translation>Für die Kaskadeneinstellungen ist der Installateurzugang nötig.</translation>
    </message>
    <!-- Installer code entry -->
    <message id="INSTALLER_ACCESS_CODE_TITLE">
        <source>Installer code</source>
        <translation>Installateurcode</translation>
    </message>
    <message id="INSTALLER_ACCESS_CODE_DESCRIPTION">
        <source>Enter the four-digit installer code.</source>
        <translation>Geben Sie den vierstelligen Installateurcode ein.</translation>
    </message>
    <message id="INSTALLER_ACCESS_GRANTED_NOTIFICATION">
        <source>Installer access granted.</source>
        <translation>Installateurzugang freigegeben.</translation>
    </message>
    <message id="INSTALLER_ACCESS_INCORRECT_NOTIFICATION">
        <source>Incorrect code.</source>
        <translation>Falscher Code.</translation>
    </message>
    <!-- Service notification and version information -->
    <message id="SERVICE_NOTIFICATION_RESET_HELPTEXT">
        <source>Service indication pending: hold %1 to reset it.</source>
        <translation>Wartungsanzeige aktiv: %1 gedrückt halten, um sie zurückzusetzen.</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_RESET_SERVICE_COUNTERS_HELPTEXT">
        <source>Hold %1 to reset the service counters.</source>
        <translation>%1 gedrückt halten, um die Wartungszähler zurückzusetzen.</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_INDICATION_RESET_SUCCESSFULL_NOTIFICATION">
        <source>The service indication was reset.</source>
        <translation>Die Wartungsanzeige wurde zurückgesetzt.</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_INDICATION_RESET_UNSUCCESSFULL_NOTIFICATION">
        <source>The service indication could not be reset.</source>
        <translation>Die Wartungsanzeige konnte nicht zurückgesetzt werden.</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_SERVICE_COUNTERS_RESET_SUCCESSFULL_NOTIFICATION">
        <source>The service counters were reset.</source>
        <translation>Die Wartungszähler wurden zurückgesetzt.</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_SERVICE_COUNTERS_RESET_UNSUCCESSFULL_NOTIFICATION">
        <source>The service counters could not be reset.</source>
        <translation>Die Wartungszähler konnten nicht zurückgesetzt werden.</translation>
    </message>
    <message id="VERSION_INFO_SELECT_TO_VIEW_FOR_DESCRIPTION">
        <source>Versions of: </source>
        <translation>Versionen von: </translation>
    </message>
    <message id="VERSION_INFO_APPLIANCE_NAME">
        <source>Appliance</source>
        <translation>Gerät</translation>
    </message>
    <message id="VERSION_INFO_SELECT_TO_VIEW_APPLIANCE_DESCRIPTION">
        <source>Versions of the appliance as a whole</source>
        <translation>Versionen des Geräts als Ganzes</translation>
    </message>
    <message id="VERSION_INFO_FULL_VERSION_NAME">
        <source>Full version</source>
        <translation>Vollständige Version</translation>
    </message>
    <message id="VERSION_INFO_FULL_VERSION_DESCRIPTION">
        <source>Software version, build and release kind</source>
        <translation>Softwareversion, Build und Freigabeart</translation>
    </message>
    <message id="VERSION_INFO_OBD_DATE_NAME">
        <source>Dictionary date</source>
        <translation>Datum des Objektverzeichnisses</translation>
    </message>
    <message id="VERSION_INFO_OBD_DATE_DESCRIPTION">
        <source>Date the object dictionary of this unit was generated</source>
        <translation>Erstellungsdatum des Objektverzeichnisses dieser Einheit</translation>
    </message>
    <message id="VERSIONINFO_DEVELOPER_RELEASE">
        <source>Developer release</source>
        <translation>Entwicklerversion</translation>
    </message>
    <message id="VERSIONINFO_RELEASE_CANDIDATE">
        <source>Release candidate</source>
        <translation>Freigabekandidat</translation>
    </message>
    <message id="VERSIONINFO_RELEASE">
        <source>Release</source>
        <translation>Freigabe</translation>
    </message>
    <message id="VERSIONINFO_RC">
        <source> RC</source>
        <translation> RC</translation>
    </message>
    <message id="SLOPE">
        <source>Slope </source>
        <translation>Steilheit </translation>
    </message>
    <message id="BASE">
        <source>Base </source>
        <translation>Fußpunkt </translation>
    </message>
    <message id="HEATING_CURVE_MAX">
        <source>Max </source>
        <translation>Max </translation>
    </message>
    <message id="TEMPERATURE_CIRCUIT">
        <source>Flow temperature</source>
        <translation>Vorlauftemperatur</translation>
    </message>
    <message id="TEMPERATURE_OUTSIDE">
        <source>Outdoor temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <!-- Output test, input test and error history -->
    <message id="ERROR_HISTORY_PRESS_AND_HOLD_TO_RESET">
        <source>Press and hold %1 to clear the history</source>
        <translation>%1 gedrückt halten, um den Verlauf zu löschen</translation>
    </message>
    <message id="OCCURED">
        <source>occurred</source>
        <translation>aufgetreten</translation>
    </message>
    <message id="TIMES">
        <source>times</source>
        <translation>Mal</translation>
    </message>
    <message id="TIME">
        <source>time</source>
        <translation>Mal</translation>
    </message>
    <message id="ERROR_HISTORY_CLEARING_NOTIFICATION">
        <source>Clearing the error history...</source>
        <translation>Fehlerverlauf wird gelöscht...</translation>
    </message>
    <message id="ERROR_HISTORY_CLEARED_NOTIFICATION">
        <source>The error history has been cleared</source>
        <translation>Der Fehlerverlauf wurde gelöscht</translation>
    </message>
    <message id="ERROR_HISTORY_CLEAR_FAILED_NOTIFICATION">
        <source>The error history could not be cleared on every device</source>
        <translation>Der Fehlerverlauf konnte nicht auf allen Geräten gelöscht werden</translation>
    </message>
    <message id="ERROR_HISTORY_STILL_LISTED_NOTIFICATION">
        <source>The error history was not cleared: the appliances still list entries</source>
        <translation>Der Fehlerverlauf wurde nicht gelöscht: Die Geräte melden noch Einträge</translation>
    </message>
    <message id="OUTPUT_TEST_DEVICEMODE_STARTING_NOTIFICATION">
        <source>Starting device mode...</source>
        <translation>Gerätemodus wird gestartet...</translation>
    </message>
    <message id="OUTPUT_TEST_DEVICEMODE_STARTED_NOTIFICATION">
        <source>Device mode started</source>
        <translation>Gerätemodus gestartet</translation>
    </message>
    <message id="OUTPUT_TEST_DEVICEMODE_STARTED_INCORRECT_NOTIFICATION">
        <source>Device mode started only on %1; it could not be started on %2</source>
        <translation>Gerätemodus nur auf %1 gestartet; auf %2 konnte er nicht gestartet werden</translation>
    </message>
    <message id="OUTPUT_TEST_DEVICEMODE_STARTED_ON_NONE_NOTIFICATION">
        <source>Device mode could not be started on any device</source>
        <translation>Gerätemodus konnte auf keinem Gerät gestartet werden</translation>
    </message>
    <message id="OUTPUT_TEST_DEVICEMODE_STOPPING_NOTIFICATION">
        <source>Stopping device mode...</source>
        <translation>Gerätemodus wird beendet...</translation>
    </message>
    <message id="OUTPUT_TEST_CHANGE_VALUES_DESCRIPTION">
        <source>Change the output value of </source>
        <translation>Ausgangswert ändern: </translation>
    </message>
    <message id="OUTPUT_TEST_COMMAND_SENT_NOTIFICATION">
        <source>Sending the command</source>
        <translation>Befehl wird gesendet</translation>
    </message>
    <message id="OUTPUT_TEST_COMMAND_DECLINED_NOTIFICATION">
        <source>The device declined the command</source>
        <translation>Das Gerät hat den Befehl abgelehnt</translation>
    </message>
    <message id="OUTPUT_TEST_COMMAND_ACCEPTED_NOTIFICATION">
        <source>The device accepted the command</source>
        <translation>Das Gerät hat den Befehl angenommen</translation>
    </message>
    <message id="DEVICE_MODE_PRESS_AND_HOLD_TO_START">
        <source>Press and hold %1 button to start device mode</source>
        <translation>Taste %1 gedrückt halten, um den Gerätemodus zu starten</translation>
    </message>
    <message id="CHANGE">
        <source>Change</source>
        <translation>Ändern:</translation>
    </message>
    <message id="OUTPUT_VALUE">
        <source>output value</source>
        <translation>Ausgangswert</translation>
    </message>
    <!-- The date and time barrels and the text editor -->
    <message id="YEAR">
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message id="MONTH">
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message id="DAY">
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message id="HOUR">
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message id="MINUTE">
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message id="MAX_CHARS_REACHED">
        <source>Maximum number of characters reached.</source>
        <translation>Maximale Anzahl an Zeichen erreicht.</translation>
    </message>
    <message id="ABORT_FILLING">
        <source>ABORT_FILLING</source>
        <translation>Füllen abbrechen</translation>
    </message>
    <message id="AUTO_FILLING_ENDED_HELPTEXT">
        <source>AUTO_FILLING_ENDED_HELPTEXT</source>
        <translation>Das automatische Füllen ist beendet. Der Wasserdruck ist wieder im Bereich.</translation>
    </message>
    <message id="AUTO_FILLING_ERROR_ABORT_NOTIFICATION">
        <source>AUTO_FILLING_ERROR_ABORT_NOTIFICATION</source>
        <translation>%1 konnte nicht abgebrochen werden</translation>
    </message>
    <message id="AUTO_FILLING_ERROR_START_NOTIFICATION">
        <source>AUTO_FILLING_ERROR_START_NOTIFICATION</source>
        <translation>%1 konnte nicht gestartet werden</translation>
    </message>
    <message id="AUTO_FILLING_ERROR_STOP_NOTIFICATION">
        <source>AUTO_FILLING_ERROR_STOP_NOTIFICATION</source>
        <translation>%1 konnte nicht gestoppt werden</translation>
    </message>
    <message id="AUTO_FILLING_EXIT_BTNTEXT">
        <source>AUTO_FILLING_EXIT_BTNTEXT</source>
        <translation>Beenden</translation>
    </message>
    <message id="AUTO_FILLING_FINISHED_NOTIFICATION">
        <source>AUTO_FILLING_FINISHED_NOTIFICATION</source>
        <translation>%1 beendet</translation>
    </message>
    <message id="AUTO_FILLING_INTERVAL_TIMED_OUT_HELPTEXT">
        <source>AUTO_FILLING_INTERVAL_TIMED_OUT_HELPTEXT</source>
        <translation>Automatisches Füllen war zu oft nötig. Anlage auf Undichtigkeiten prüfen.</translation>
    </message>
    <message id="AUTO_FILLING_IN_PRGRESS_HELPTEXT">
        <source>AUTO_FILLING_IN_PRGRESS_HELPTEXT</source>
        <translation>Füllen läuft. Die Anlage wird gefüllt bis </translation>
    </message>
    <message id="AUTO_FILLING_IN_PROGRESS_HELPTEXT">
        <source>AUTO_FILLING_IN_PROGRESS_HELPTEXT</source>
        <translation>Füllen läuft.</translation>
    </message>
    <message id="AUTO_FILLING_MODE_FILLING">
        <source>AUTO_FILLING_MODE_FILLING</source>
        <translation>Wasserfüllung</translation>
    </message>
    <message id="AUTO_FILLING_NEEDED_HELPTEXT">
        <source>AUTO_FILLING_NEEDED_HELPTEXT</source>
        <translation>Der Wasserdruck ist niedrig. Füllen starten, um die Anlage nachzufüllen.</translation>
    </message>
    <message id="AUTO_FILLING_NOT_ENABLED_HELPTEXT">
        <source>AUTO_FILLING_NOT_ENABLED_HELPTEXT</source>
        <translation>Automatisches Füllen ist nicht eingeschaltet.</translation>
    </message>
    <message id="AUTO_FILLING_PAUSE_BTNTEXT">
        <source>AUTO_FILLING_PAUSE_BTNTEXT</source>
        <translation>Füllen pausieren</translation>
    </message>
    <message id="AUTO_FILLING_RESTART_BTNTEXT">
        <source>AUTO_FILLING_RESTART_BTNTEXT</source>
        <translation>Füllen neu starten</translation>
    </message>
    <message id="AUTO_FILLING_STANDBY_HELPTEXT">
        <source>AUTO_FILLING_STANDBY_HELPTEXT</source>
        <translation>Der Wasserdruck ist im Bereich.</translation>
    </message>
    <message id="AUTO_FILLING_STANDBY_TOPUP_NEEDED_HELPTEXT">
        <source>AUTO_FILLING_STANDBY_TOPUP_NEEDED_HELPTEXT</source>
        <translation>Die Anlage kann bis zum Betriebsdruck nachgefüllt werden.</translation>
    </message>
    <message id="AUTO_FILLING_START_BTNTEXT">
        <source>AUTO_FILLING_START_BTNTEXT</source>
        <translation>Füllen starten</translation>
    </message>
    <message id="AUTO_FILLING_TEMPORARILY_UNAVAILABLE_HELPTEXT">
        <source>AUTO_FILLING_TEMPORARILY_UNAVAILABLE_HELPTEXT</source>
        <translation>Automatisches Füllen ist vorübergehend nicht verfügbar.</translation>
    </message>
    <message id="AUTO_FILLING_TIMED_OUT_HELPTEXT">
        <source>AUTO_FILLING_TIMED_OUT_HELPTEXT</source>
        <translation>Das Füllen dauerte zu lange und wurde gestoppt.</translation>
    </message>
    <message id="BURNER_CONFIGURE_DESCRIPTION">
        <source>BURNER_CONFIGURE_DESCRIPTION</source>
        <translation>Modulation einstellen von Brenner</translation>
    </message>
    <message id="BURNER_NAME">
        <source>BURNER_NAME</source>
        <translation>Brenner</translation>
    </message>
    <message id="CHANGES_CONFIRM">
        <source>CHANGES_CONFIRM</source>
        <translation>Änderungen bestätigen</translation>
    </message>
    <message id="CHANGES_REVERT_OR_CONFIRM">
        <source>CHANGES_REVERT_OR_CONFIRM</source>
        <translation>Bitte Änderungen zurücknehmen oder bestätigen</translation>
    </message>
    <message id="CHANGES_REVERT_SINCE">
        <source>CHANGES_REVERT_SINCE</source>
        <translation>Änderungen zurücknehmen seit</translation>
    </message>
    <message id="CHANGES_REVERT">
        <source>CHANGES_REVERT</source>
        <translation>Änderungen zurücknehmen</translation>
    </message>
    <message id="CURRENT_VALUE_CHANGE">
        <source>CURRENT_VALUE_CHANGE</source>
        <translation>Aktuellen Wert ändern</translation>
    </message>
    <message id="LOAD_TEST_CHANGE_MODE">
        <source>LOAD_TEST_CHANGE_MODE</source>
        <translation>Lasttestmodus ändern</translation>
    </message>
    <message id="LOAD_TEST_DECLINED_NOTIFICATION">
        <source>LOAD_TEST_DECLINED_NOTIFICATION</source>
        <translation>Lasttestmodus vom Gerät nicht angenommen</translation>
    </message>
    <message id="LOAD_TEST_DEVICE_SELECT">
        <source>LOAD_TEST_DEVICE_SELECT</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message id="LOAD_TEST_PRESS_AND_HOLD_TO_CHANGE_MODE">
        <source>LOAD_TEST_PRESS_AND_HOLD_TO_CHANGE_MODE</source>
        <translation>%1 gedrückt halten, um den Lasttestmodus zu ändern</translation>
    </message>
    <message id="LOAD_TEST_RUNNING_NOTIFICATION">
        <source>LOAD_TEST_RUNNING_NOTIFICATION</source>
        <translation>Der Lasttest läuft noch</translation>
    </message>
    <message id="LOAD_TEST_SIMPOINTS_SAVED_NOTIFICATION">
        <source>LOAD_TEST_SIMPOINTS_SAVED_NOTIFICATION</source>
        <translation>Simulationswerte gespeichert</translation>
    </message>
    <message id="LOAD_TEST_SIMPOINTS_SAVE_FAILED_NOTIFICATION">
        <source>LOAD_TEST_SIMPOINTS_SAVE_FAILED_NOTIFICATION</source>
        <translation>Simulationswerte konnten nicht gespeichert werden</translation>
    </message>
    <message id="LOAD_TEST_SIMPOINTS_SAVING_NOTIFICATION">
        <source>LOAD_TEST_SIMPOINTS_SAVING_NOTIFICATION</source>
        <translation>Simulationswerte werden gespeichert</translation>
    </message>
    <message id="LOAD_TEST_STOPPED_NOTIFICATION">
        <source>LOAD_TEST_STOPPED_NOTIFICATION</source>
        <translation>Lasttest gestoppt</translation>
    </message>
    <message id="LOAD_TEST_STOP_FAILED_NOTIFICATION">
        <source>LOAD_TEST_STOP_FAILED_NOTIFICATION</source>
        <translation>Der Lasttest konnte nicht gestoppt werden</translation>
    </message>
    <message id="MAX">
        <source>MAX</source>
        <translation>max</translation>
    </message>
    <message id="MIN">
        <source>MIN</source>
        <translation>min</translation>
    </message>
    <message id="MODULATING_BURNERS_CONFIGURE">
        <source>MODULATING_BURNERS_CONFIGURE</source>
        <translation>Modulierende Brenner einstellen</translation>
    </message>
    <message id="P_BAR">
        <source>P_BAR</source>
        <translation>P (bar)</translation>
    </message>
    <message id="SETTINGS">
        <source>SETTINGS</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="SETTINGS_REVERTED_SUCCESFULL_NOTIFICATION">
        <source>SETTINGS_REVERTED_SUCCESFULL_NOTIFICATION</source>
        <translation>Einstellungen zurückgenommen</translation>
    </message>
    <message id="SETTINGS_STORED_SUCCESFULL_NOTIFICATION">
        <source>SETTINGS_STORED_SUCCESFULL_NOTIFICATION</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message id="START">
        <source>START</source>
        <translation>Start</translation>
    </message>
    <message id="UNIT_BAR">
        <source>UNIT_BAR</source>
        <translation> bar</translation>
    </message>
    <message id="V_%">
        <source>V_%</source>
        <translation>V (%)</translation>
    </message>
    <message id="WATER_FILLING_ABORT">
        <source>WATER_FILLING_ABORT</source>
        <translation>Wasserfüllung abbrechen</translation>
    </message>
    <message id="WATER_FILLING_ABORT_BEFORE_FINISHED_CONFIRMATION">
        <source>WATER_FILLING_ABORT_BEFORE_FINISHED_CONFIRMATION</source>
        <translation>Wasserfüllung noch nicht beendet. Wasserfüllung abbrechen?</translation>
    </message>
    <message id="WATER_FILLING_CONTINUE">
        <source>WATER_FILLING_CONTINUE</source>
        <translation>Wasserfüllung fortsetzen</translation>
    </message>
    <message id="WATER_FILLING_LEAVE_SCREEN">
        <source>WATER_FILLING_LEAVE_SCREEN</source>
        <translation>Wasserfüllung verlassen</translation>
    </message>
    <message id="WATER_FILLING_LEAVE_WHILE_FILLING_CONFIRMATION">
        <source>WATER_FILLING_LEAVE_WHILE_FILLING_CONFIRMATION</source>
        <translation>Die Wasserfüllung läuft beim Verlassen weiter. Wasserfüllung verlassen?</translation>
    </message>
    <message id="WATER_FILLING_STAY_IN_SCREEN">
        <source>WATER_FILLING_STAY_IN_SCREEN</source>
        <translation>In der Wasserfüllung bleiben</translation>
    </message>
    <!-- The zone tiles of the home screen. -->
    <message id="ROOM_TEMP">
        <source>ROOM_TEMP</source>
        <translation>Raumtemperatur</translation>
    </message>
    <message id="FLOW_TEMP">
        <source>FLOW_TEMP</source>
        <translation>Vorlauftemperatur</translation>
    </message>
    <message id="HOLIDAY">
        <source>HOLIDAY</source>
        <translation>Urlaub</translation>
    </message>
    <message id="OPENTHERM_CONTROLLED">
        <source>OPENTHERM_CONTROLLED</source>
        <translation>Von OpenTherm geregelt</translation>
    </message>
    <message id="STANDBY">
        <source>STANDBY</source>
        <translation>Bereitschaft</translation>
    </message>
    <!-- Installer actions: bus auto detection and the energy counters -->
    <message id="RESET_CAN_LOCAL_BUS_AUTODETECT_TITLE">
        <source>Local bus auto detection</source>
        <translation>Automatische Erkennung lokaler Bus</translation>
    </message>
    <message id="LOCAL_BUS_AUTO_DETECT_DESCRIPTION">
        <source>Detect all devices on the local bus again?</source>
        <translation>Alle Geräte am lokalen Bus neu erkennen?</translation>
    </message>
    <message id="AUTO_DETECT_PERFORMING_NOTIFICATION">
        <source>Auto detection is running</source>
        <translation>Automatische Erkennung läuft</translation>
    </message>
    <message id="AUTO_DETECT_PERFORMED_NOTIFICATION">
        <source>Auto detection performed</source>
        <translation>Automatische Erkennung ausgeführt</translation>
    </message>
    <message id="AUTO_DETECT_COULD_NOT_BE_EXECUTED_NOTIFICATION">
        <source>Auto detection could not be executed</source>
        <translation>Automatische Erkennung konnte nicht ausgeführt werden</translation>
    </message>
    <message id="ENERGY_COUNTERS_RESET_FAILED_NOTIFICATION">
        <source>Resetting the energy counters failed</source>
        <translation>Zurücksetzen der Energiezähler fehlgeschlagen</translation>
    </message>
    <message id="ENERGY_COUNTERS_RESET_SUCCESFULL_NOTIFICATION">
        <source>Energy counters reset</source>
        <translation>Energiezähler zurückgesetzt</translation>
    </message>
    <!-- Installer actions: the commissioning settings -->
    <message id="COMMISSIONING_SETTINGS_SAVE_TITLE">
        <source>Save commissioning settings</source>
        <translation>Inbetriebnahme-Einstellungen speichern</translation>
    </message>
    <message id="SETTINGS_SAVED_NOTIFICATION">
        <source>Save the current settings as the commissioning settings?</source>
        <translation>Aktuelle Einstellungen als Inbetriebnahme-Einstellungen speichern?</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_SAVED_NOTIFICATION">
        <source>Commissioning settings saved</source>
        <translation>Inbetriebnahme-Einstellungen gespeichert</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_SAVE_FAILED_NOTIFICATION">
        <source>Saving the commissioning settings failed</source>
        <translation>Speichern der Inbetriebnahme-Einstellungen fehlgeschlagen</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_REVERT_TO_TITLE">
        <source>Revert to commissioning settings</source>
        <translation>Auf Inbetriebnahme-Einstellungen zurücksetzen</translation>
    </message>
    <message id="SETTINGS_OVERWRITE_DESCRIPTION">
        <source>The current settings will be overwritten. Continue?</source>
        <translation>Die aktuellen Einstellungen werden überschrieben. Fortfahren?</translation>
    </message>
    <message id="COMMISSIONG_SETTINGS_RESETTING_NOTIFICATION">
        <source>Restoring the commissioning settings</source>
        <translation>Inbetriebnahme-Einstellungen werden wiederhergestellt</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_LOADED_NOTIFICATION">
        <source>Commissioning settings restored</source>
        <translation>Inbetriebnahme-Einstellungen wiederhergestellt</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_FAILED_TO_LOAD_NOTIFICATION">
        <source>Restoring the commissioning settings failed</source>
        <translation>Wiederherstellen der Inbetriebnahme-Einstellungen fehlgeschlagen</translation>
    </message>
    <message id="DEVICE_UNKNOWN">
        <source>Unknown device:</source>
        <translation>Unbekanntes Gerät:</translation>
    </message>
    <message id="DEVICE_MISSING">
        <source>Missing device:</source>
        <translation>Fehlendes Gerät:</translation>
    </message>
    <!-- Installer actions: the factory reset -->
    <message id="FACTORY_RESET_TO_DEFAULTS_TITLE">
        <source>Reset to factory defaults</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message id="FACTORY_RESET_PERFORMING_NOTIFICATION">
        <source>Factory reset is running</source>
        <translation>Werkseinstellungen werden geladen</translation>
    </message>
    <message id="FACTORY_RESET_COMPLETED_NOTIFICATION">
        <source>Factory reset done, restarting</source>
        <translation>Werkseinstellungen geladen, Neustart</translation>
    </message>
    <message id="FACTORY_RESET_RESTART_FAILED_NOTIFICATION">
        <source>The restart could not start</source>
        <translation>Der Neustart ließ sich nicht starten</translation>
    </message>
    <message id="FACTORY_RESET_NOT_ACCEPTED_NOTIFICATION">
        <source>These appliances refused the factory reset or did not answer: %1. The unit does not restart.</source>
        <translation>Diese Geräte haben die Werkseinstellungen abgelehnt oder nicht geantwortet: %1. Die Bedieneinheit startet nicht neu.</translation>
    </message>
    <message id="FACTORY_RESET_NO_DEVICES_NOTIFICATION">
        <source>No appliance was found to reset. The unit does not restart.</source>
        <translation>Kein Gerät zum Zurücksetzen gefunden. Die Bedieneinheit startet nicht neu.</translation>
    </message>
    <message id="DEVICE_NUMBERED_NAME">
        <source>Device %1</source>
        <translation>Gerät %1</translation>
    </message>
    <!-- Firmware update -->
    <message id="FIRMWARE_UPDATE_AVAILABLE_FILES_HEADER">
        <source>Available files</source>
        <translation>Verfügbare Dateien</translation>
    </message>
    <message id="FIRMWARE_UPDATE_CURRENT_VERSION_DESCRIPTION">
        <source>Current version</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message id="FIRMWARE_UPDATE_VERSION_UNKNOWN">
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message id="FIRMWARE_UPDATE_OBD_GENERATION_DATE_DESCRIPTION">
        <source>Dictionary date: </source>
        <translation>Datum des Verzeichnisses: </translation>
    </message>
    <message id="LOGFILES_COPYING_NOTIFICATION">
        <source>Copying the log files</source>
        <translation>Protokolldateien werden kopiert</translation>
    </message>
    <message id="LOGFILES_COPIED_NOTIFICATION">
        <source>Log files copied</source>
        <translation>Protokolldateien kopiert</translation>
    </message>
    <message id="LOGFILES_COPY_FAILED_NOTIFICATION">
        <source>Copying the log files failed</source>
        <translation>Kopieren der Protokolldateien fehlgeschlagen</translation>
    </message>
    <message id="UPDATE_PLEASE_WAIT">
        <source>Updating, please wait</source>
        <translation>Aktualisierung läuft, bitte warten</translation>
    </message>
    <message id="UPDATE_TO">
        <source>Update to </source>
        <translation>Aktualisierung auf </translation>
    </message>
    <message id="UPDATE_FAILED">
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message id="CALCULATING">
        <source>Calculating</source>
        <translation>Wird berechnet</translation>
    </message>
    <message id="OUTSIDE_TEMP">
        <source>OUTSIDE_TEMP</source>
        <translation>Außentemperatur</translation>
    </message>
    <message id="UNTIL">
        <source>UNTIL</source>
        <translation>Bis </translation>
    </message>
    <message id="PRESSURE_CURRENT">
        <source>PRESSURE_CURRENT</source>
        <translation>Aktueller Druck</translation>
    </message>
    <message id="PRESSURE_WATER">
        <source>PRESSURE_WATER</source>
        <translation>Wasserdruck</translation>
    </message>
    <message id="PRESSURE_WATER_LOW">
        <source>PRESSURE_WATER_LOW</source>
        <translation>Wasserdruck zu niedrig</translation>
    </message>
    <!-- The deaeration wizard: landing, wait and progress -->
    <message id="BOILER_DEAERATION_INSTRUCTION_TITLE">
        <source>Deaeration: preparation</source>
        <translation>Entlüftung: Vorbereitung</translation>
    </message>
    <message id="DEAERATION_START_CANCEL_HINTTEXT">
        <source>Hold %1 to start, %2 to cancel</source>
        <translation>%1 halten zum Starten, %2 zum Abbrechen</translation>
    </message>
    <message id="DEAERATION_CHECK_TASK_DESCRIPTION">
        <source>Before starting, check:</source>
        <translation>Vor dem Start prüfen:</translation>
    </message>
    <message id="DEAERATION_CHECK_AIR_PURGE_VALVE_TASK_DESCRIPTION">
        <source>The automatic air vent is open</source>
        <translation>Der Schnellentlüfter ist geöffnet</translation>
    </message>
    <message id="DEAERATION_CHECK_TAP_OPEN_TASK_DESCRIPTION">
        <source>The water taps and radiator valves are open</source>
        <translation>Wasserhähne und Heizkörperventile sind geöffnet</translation>
    </message>
    <message id="DEAERATION_DURATION_INFOTEXT">
        <source>Deaeration takes about 10 minutes</source>
        <translation>Die Entlüftung dauert etwa 10 Minuten</translation>
    </message>
    <message id="DEAERATION_COULD_NOT_BE_STARTED">
        <source>Deaeration could not be started</source>
        <translation>Die Entlüftung konnte nicht gestartet werden</translation>
    </message>
    <message id="WAIT_SCREEN_WAIT_TEXT">
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message id="DE-EARATION_PROGRESS_TITLE">
        <source>Deaeration running</source>
        <translation>Entlüftung läuft</translation>
    </message>
    <message id="DEAERATION_IN_PROGRESS_ABORT_HINTTEXT">
        <source>Deaeration in progress, %1 to abort</source>
        <translation>Entlüftung läuft, %1 zum Abbrechen</translation>
    </message>
    <message id="DEAERATION_IN_PROGRESS_DISMISS_HINTTEXT">
        <source>Deaeration in progress, %1 to hide</source>
        <translation>Entlüftung läuft, %1 zum Ausblenden</translation>
    </message>
    <message id="DEAERATION_IN_PROGRESS_HINTTEXT">
        <source>Deaeration in progress</source>
        <translation>Entlüftung läuft</translation>
    </message>
    <message id="DEAERATION_ABORT_CONFORMATION_HINTTEXT">
        <source>Abort the deaeration?</source>
        <translation>Entlüftung abbrechen?</translation>
    </message>
    <message id="DEAERATION_ABORT_FAILED">
        <source>Deaeration could not be aborted</source>
        <translation>Die Entlüftung konnte nicht abgebrochen werden</translation>
    </message>
    <message id="DEAERATION_DISMISS_FAILED">
        <source>The deaeration screen could not be closed</source>
        <translation>Die Entlüftungsanzeige konnte nicht geschlossen werden</translation>
    </message>
    <message id="DATE_TIME_SET_TITLE">
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message id="DATE_TIME_SET_DESCRIPTION">
        <source>Set the date and time of the unit.</source>
        <translation>Datum und Uhrzeit des Geräts einstellen.</translation>
    </message>
    <message id="DATE_TIME_UPDATED_NOTIFICATION">
        <source>Date and time updated</source>
        <translation>Datum und Uhrzeit aktualisiert</translation>
    </message>
    <message id="DATE_TIME_UPDATE_FAILED_NOTIFICATION">
        <source>The date and time could not be set</source>
        <translation>Datum und Uhrzeit konnten nicht eingestellt werden</translation>
    </message>
    <message id="DST_TITLE">
        <source>Daylight saving</source>
        <translation>Sommerzeit</translation>
    </message>
    <message id="DST_CONFIGURE_TITLE">
        <source>Daylight saving</source>
        <translation>Sommerzeit</translation>
    </message>
    <message id="DST_CONFIGURE_DESCRIPTION">
        <source>Switch automatic daylight saving time on or off.</source>
        <translation>Automatische Sommerzeitumstellung ein- oder ausschalten.</translation>
    </message>
    <message id="DST_WRITE_FAILED_NOTIFICATION">
        <source>The daylight saving setting could not be saved. It applies until the unit restarts.</source>
        <translation>Die Sommerzeit-Einstellung konnte nicht gespeichert werden. Sie gilt bis zum nächsten Neustart der Bedieneinheit.</translation>
    </message>
    <message id="LOCALE_SELECT_TITLE">
        <source>Country and language</source>
        <translation>Land und Sprache</translation>
    </message>
    <message id="LOCALE_SELECT_DESCRIPTION">
        <source>Choose the country and the language of the unit.</source>
        <translation>Land und Sprache des Geräts wählen.</translation>
    </message>
    <message id="LOCALE_WRITING_NOTIFICATION">
        <source>Saving country and language...</source>
        <translation>Land und Sprache werden gespeichert...</translation>
    </message>
    <message id="LOCALE_WRITTEN_NOTIFICATION">
        <source>Country and language saved</source>
        <translation>Land und Sprache gespeichert</translation>
    </message>
    <message id="LOCALE_WRITE_FAILED_NOTIFICATION">
        <source>Country and language could not be saved. They apply until the unit restarts.</source>
        <translation>Land und Sprache konnten nicht gespeichert werden. Sie gelten bis zum nächsten Neustart der Bedieneinheit.</translation>
    </message>
    <message id="COUNTRY_SELECT">
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message id="LANGUAGE_SELECT">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="BRIGHTNESS_CONFIGURE_TITLE">
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message id="BRIGHTNESS_CONFIGURE_DESCRIPTION">
        <source>Maximum brightness of the display.</source>
        <translation>Maximale Helligkeit der Anzeige.</translation>
    </message>
    <message id="BRIGHTNESS_WRITE_FAILED_NOTIFICATION">
        <source>The brightness could not be saved. It applies until the unit restarts.</source>
        <translation>Die Helligkeit konnte nicht gespeichert werden. Sie gilt bis zum nächsten Neustart der Bedieneinheit.</translation>
    </message>
    <message id="CLICK_SOUND_TITLE">
        <source>Click sound</source>
        <translation>Klickton</translation>
    </message>
    <message id="CLICK_SOUND_CONFIGURE_DESCRIPTION">
        <source>Switch the click sound of the dial on or off.</source>
        <translation>Klickton des Drehknopfs ein- oder ausschalten.</translation>
    </message>
    <message id="CLICK_SOUND_WRITE_FAILED_NOTIFICATION">
        <source>The click sound setting could not be saved. It applies until the unit restarts.</source>
        <translation>Die Klickton-Einstellung konnte nicht gespeichert werden. Sie gilt bis zum nächsten Neustart der Bedieneinheit.</translation>
    </message>
    <message id="ENABLED">
        <source>Enabled</source>
        <translation>Eingeschaltet</translation>
    </message>
    <message id="DISABLED">
        <source>Disabled</source>
        <translation>Ausgeschaltet</translation>
    </message>
</context>
</TS>
