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
    <message id="ERROR_ROTARY_KNOB_DISCONNECTED">
        <source>The rotary knob is disconnected</source>
        <translation>The rotary knob is disconnected</translation>
    </message>
    <message id="INSTALLER_ACCESS_DISABLED_NOTIFICATION">
        <source>Installer access disabled</source>
        <translation>Installer access disabled</translation>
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
</context>
</TS>
