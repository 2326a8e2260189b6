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
</context>
</TS>
