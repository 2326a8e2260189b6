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
    <!-- Output test: actuator names and command values -->
    <message id="PUMPNAME_PUMP">
        <source>Pump</source>
        <translation>Pumpe</translation>
    </message>
    <message id="PUMPNAME_PUMP_DHW">
        <source>DHW pump</source>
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
</context>
</TS>
