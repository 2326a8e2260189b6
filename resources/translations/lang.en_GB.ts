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
    <!-- Multiple-list screens, error popups and configuration numbers -->
    <message id="FUNCTIONGROUP_PARAMETERS_NAME">
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message id="FUNCTIONGROUP_PARAMETERS_DESCRIPTION">
        <source>Settings of this function group</source>
        <translation>Settings of this function group</translation>
    </message>
    <message id="FUNCTIONGROUP_SIGNALS_NAME">
        <source>Signals</source>
        <translation>Signals</translation>
    </message>
    <message id="FUNCTIONGROUP_SIGNALS_DESCRIPTION">
        <source>Measured and calculated values of this function group</source>
        <translation>Measured and calculated values of this function group</translation>
    </message>
    <message id="FUNCTIONGROUP_COUNTERS_NAME">
        <source>Counters</source>
        <translation>Counters</translation>
    </message>
    <message id="FUNCTIONGROUP_COUNTERS_DESCRIPTION">
        <source>Operating hours and counts of this function group</source>
        <translation>Operating hours and counts of this function group</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_PARAMETERS_NAME">
        <source>Advanced parameters</source>
        <translation>Advanced parameters</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_PARAMETERS_DESCRIPTION">
        <source>Advanced settings of this function group</source>
        <translation>Advanced settings of this function group</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_SIGNALS_NAME">
        <source>Advanced signals</source>
        <translation>Advanced signals</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_SIGNALS_DESCRIPTION">
        <source>Advanced values of this function group</source>
        <translation>Advanced values of this function group</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_COUNTERS_NAME">
        <source>Advanced counters</source>
        <translation>Advanced counters</translation>
    </message>
    <message id="FUNCTIONGROUP_ADV_COUNTERS_DESCRIPTION">
        <source>Advanced counts of this function group</source>
        <translation>Advanced counts of this function group</translation>
    </message>
    <message id="DEVICE_SELECT">
        <source>Select a device: </source>
        <translation>Select a device: </translation>
    </message>
    <message id="ERROR_ACTIVE_NOTIFICATION">
        <source>An error is active</source>
        <translation>An error is active</translation>
    </message>
    <message id="ERROR_MISSING_CN_NUMBERS">
        <source>The configuration numbers are missing; please set them</source>
        <translation>The configuration numbers are missing; please set them</translation>
    </message>
    <message id="ERROR_INFO_TITLE">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="ERROR_INFO_DESCRIPTION">
        <source>Current error of the installation</source>
        <translation>Current error of the installation</translation>
    </message>
    <message id="ERROR_INVALIDATE_NOTIFICATION">
        <source>The error is no longer active</source>
        <translation>The error is no longer active</translation>
    </message>
    <message id="LOCKING_ERROR_RESETTING_NOTIFICATION">
        <source>Resetting the error...</source>
        <translation>Resetting the error...</translation>
    </message>
    <message id="LOCKING_ERROR_RESET_SUCCESFULLY_NOTIFICATION">
        <source>The error has been reset</source>
        <translation>The error has been reset</translation>
    </message>
    <message id="LOCKING_ERROR_RESET_FAILED_NOTIFICATION">
        <source>The error could not be reset</source>
        <translation>The error could not be reset</translation>
    </message>
    <message id="CN_NUMBERS_TITLE">
        <source>Configuration numbers</source>
        <translation>Configuration numbers</translation>
    </message>
    <message id="CN_NUMBERS_SET_DESCRIPTION">
        <source>Set the configuration numbers of the device</source>
        <translation>Set the configuration numbers of the device</translation>
    </message>
    <message id="CN_NUMBERS_LOCATE_BOILER_DESCRIPTION">
        <source>The configuration numbers are on the type plate of the boiler</source>
        <translation>The configuration numbers are on the type plate of the boiler</translation>
    </message>
    <message id="CN_NUMBERS_CANNOT_EXIT_NOTIFICATION">
        <source>Set the configuration numbers before leaving</source>
        <translation>Set the configuration numbers before leaving</translation>
    </message>
    <message id="CN_NUMBERS_SETTING_NOTIFICATION">
        <source>Setting the configuration numbers...</source>
        <translation>Setting the configuration numbers...</translation>
    </message>
    <message id="CN_NUMBERS_INCORRECT_NOTIFICATION">
        <source>The configuration numbers could not be set</source>
        <translation>The configuration numbers could not be set</translation>
    </message>
    <message id="CN_NUMBERS_SET_NOTIFICATION">
        <source>The configuration numbers have been set</source>
        <translation>The configuration numbers have been set</translation>
    </message>
</context>
</TS>
