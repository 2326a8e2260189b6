<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
    <message id="NOT_SET">
        <source>NOT_SET</source>
        <translation>Not set</translation>
    </message>
    <message id="ACTION_NOT_AVAILABLE">
        <source>This action is not available now</source>
        <translation>This action is not available now</translation>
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
        <translation>Off</translation>
    </message>
    <message id="MODE_MINIMUM_POWER">
        <source>Minimum power</source>
        <translation>Minimum power</translation>
    </message>
    <message id="MODE_MAXIMUM_POWER_CH">
        <source>Maximum power heating</source>
        <translation>Maximum power heating</translation>
    </message>
    <message id="MODE_MAXIMUM_POWER_DHW">
        <source>Maximum power hot water</source>
        <translation>Maximum power hot water</translation>
    </message>
    <message id="COOLING">
        <source>Cooling</source>
        <translation>Cooling</translation>
    </message>
    <!-- Screens and navigation -->
    <message id="Dummy menu">
        <source>Dummy menu</source>
        <translation>Dummy menu</translation>
    </message>
    <message id="You're seeing a dummy menu because a regular menu description could not be found">
        <source>You're seeing a dummy menu because a regular menu description could not be found</source>
        <translation>You're seeing a dummy menu because a regular menu description could not be found</translation>
    </message>
    <message id="ACTION_NOT_AVAILABLE_NOTIFICATION">
        <source>This action is not available now</source>
        <translation>This action is not available now</translation>
    </message>
    <message id="BUS_CONNECT_TITLE">
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message id="BUS_CONNECT_DESCRIPTION">
        <source>The display connects to the appliances of the installation.</source>
        <translation>The display connects to the appliances of the installation.</translation>
    </message>
    <message id="CONNECTING_TO_SYSTEM">
        <source>Connecting to system, please wait...</source>
        <translation>Connecting to system, please wait...</translation>
    </message>
    <message id="HOME_TITLE">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="HOME_DESCRIPTION">
        <source>Overview of the installation</source>
        <translation>Overview of the installation</translation>
    </message>
    <message id="CASCADE_OVERVIEW_TITLE">
        <source>Cascade overview</source>
        <translation>Cascade overview</translation>
    </message>
    <!-- Operating mode of the installation -->
    <message id="OPERATING_MODE_HEATING">
        <source>Heating</source>
        <translation>Heating</translation>
    </message>
    <message id="OPERATING_MODE_OFF">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="OPERATING_MODE_AUTO_HEATING_COOLING">
        <source>Automatic heating and cooling</source>
        <translation>Automatic heating and cooling</translation>
    </message>
    <message id="OPERATING_MODE_COOLING">
        <source>Cooling</source>
        <translation>Cooling</translation>
    </message>
    <message id="OPERATING_MODE_SHORT_DESCRIPTION">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="OPERATING_MODE_MEDIUM_DESCRIPTION">
        <source>Operating mode</source>
        <translation>Operating mode</translation>
    </message>
    <message id="OPERATING_MODE_LONG_DESCRIPTION">
        <source>Operating mode of the installation</source>
        <translation>Operating mode of the installation</translation>
    </message>
    <message id="OPERATING_MODE_SETTING_SHORT_DESCRIPTION">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="OPERATING_MODE_SETTING_MEDIUM_DESCRIPTION">
        <source>Set operating mode</source>
        <translation>Set operating mode</translation>
    </message>
    <message id="OPERATING_MODE_SETTING_LONG_DESCRIPTION">
        <source>Choose the operating mode of the installation</source>
        <translation>Choose the operating mode of the installation</translation>
    </message>
    <!-- Default names of the time programs' activities -->
    <message id="ACTIVITY_SLEEP">
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message id="ACTIVITY_HOME">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="ACTIVITY_AWAY">
        <source>Away</source>
        <translation>Away</translation>
    </message>
    <message id="ACTIVITY_MORNING">
        <source>Morning</source>
        <translation>Morning</translation>
    </message>
    <message id="ACTIVITY_EVENING">
        <source>Evening</source>
        <translation>Evening</translation>
    </message>
    <message id="ACTIVITY_CUSTOM">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <!-- Output test: actuator names and command values -->
    <message id="PUMPNAME_PUMP">
        <source>Pump</source>
        <translation>Pump</translation>
    </message>
    <message id="PUMPNAME_PUMP_DHW">
        <source>DHW pump</source>
        <translation>DHW pump</translation>
    </message>
    <message id="PUMPNAME_SOURCE_PUMP">
        <source>Source pump</source>
        <translation>Source pump</translation>
    </message>
    <message id="PUMPNAME_HEATPUMP_PUMP">
        <source>Heat pump circulation pump</source>
        <translation>Heat pump circulation pump</translation>
    </message>
    <message id="VALVENAME_VALVE">
        <source>Valve</source>
        <translation>Valve</translation>
    </message>
    <message id="VALVENAME_3_WAY_VALVE">
        <source>3-way valve</source>
        <translation>3-way valve</translation>
    </message>
    <message id="VALVENAME_EXTERNAL_GAS_VALVE">
        <source>External gas valve</source>
        <translation>External gas valve</translation>
    </message>
    <message id="VALVENAME_EXTERNAL_FUEL_VALVE">
        <source>External fuel valve</source>
        <translation>External fuel valve</translation>
    </message>
    <message id="VALVENAME_HYDRAULIC_VALVE">
        <source>Hydraulic valve</source>
        <translation>Hydraulic valve</translation>
    </message>
    <message id="STATUSNAMES_PHONE_OUTPUT">
        <source>Phone output</source>
        <translation>Phone output</translation>
    </message>
    <message id="STATUSNAMES_STATUS">
        <source>Status output</source>
        <translation>Status output</translation>
    </message>
    <message id="BACKUPNAME_BACKUP">
        <source>Backup heater</source>
        <translation>Backup heater</translation>
    </message>
    <message id="BACKUPNAME_HYDRAULIC_BACKUP">
        <source>Hydraulic backup heater</source>
        <translation>Hydraulic backup heater</translation>
    </message>
    <message id="BACKUPNAME_ELECTRICAL_BACKUP">
        <source>Electrical backup heater</source>
        <translation>Electrical backup heater</translation>
    </message>
    <message id="FANNAMES_FANSPEED">
        <source>Fan speed</source>
        <translation>Fan speed</translation>
    </message>
    <message id="OFF">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="ON">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="OPEN">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="CH">
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message id="DHW">
        <source>DHW</source>
        <translation>DHW</translation>
    </message>
</context>
</TS>
