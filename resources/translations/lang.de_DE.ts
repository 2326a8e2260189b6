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
    <message id="PL5_BAR">
        <source>PL5_BAR</source>
        <translation>bar</translation>
    </message>
    <message id="PL5_PSI">
        <source>PL5_PSI</source>
        <translation>psi</translation>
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
    <message id="CN_NUMBERS_TITLE">
        <source>Configuration numbers</source>
        <translation>Konfigurationsnummern</translation>
    </message>
    <message id="CN_NUMBERS_SET_DESCRIPTION">
        <source>Set the configuration numbers of the device</source>
        <translation>Konfigurationsnummern des Geräts einstellen</translation>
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
</context>
</TS>
