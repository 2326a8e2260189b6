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
    <!-- Menu entries: rows that open menus, screens and call-backs, and their values -->
    <message id="SET">
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message id="ACTIVE">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="TEMP_OVERWRITE_NOT_SET">
        <source>Not active</source>
        <translation>Not active</translation>
    </message>
    <message id="TEMP_OVERWRITE_REMAINING">
        <source>remaining</source>
        <translation>remaining</translation>
    </message>
    <message id="HEATING_CURVE_TITLE">
        <source>Heating curve</source>
        <translation>Heating curve</translation>
    </message>
    <message id="HEATING_CURVE_DESCRIPTION">
        <source>Set the heating curve of the zone</source>
        <translation>Set the heating curve of the zone</translation>
    </message>
    <message id="DHW_BOOST_TITLE">
        <source>Hot-water boost</source>
        <translation>Hot-water boost</translation>
    </message>
    <message id="DHW_BOOST_CONFIGURE_DESCRIPTION">
        <source>Heat the hot water until a chosen time</source>
        <translation>Heat the hot water until a chosen time</translation>
    </message>
    <message id="DHW_BOOST_SET_TIME_DESCRIPTION">
        <source>Set how long the change lasts</source>
        <translation>Set how long the change lasts</translation>
    </message>
    <message id="SHORT_TEMP_CHANGE_TITLE">
        <source>Temporary change</source>
        <translation>Temporary change</translation>
    </message>
    <message id="SHORT_TEMP_CHANGE_CONFIGURE_DESCRIPTION">
        <source>Change the temperature of the zone for a while</source>
        <translation>Change the temperature of the zone for a while</translation>
    </message>
    <message id="HOLIDAY_MODE_TITLE">
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message id="HOLIDAY_MODE_CONFIGURE_DESCRIPTION">
        <source>Set a holiday period</source>
        <translation>Set a holiday period</translation>
    </message>
    <message id="HOLIDAY_PROGRAM_TITLE">
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message id="HOLIDAY_SET_FOR_DESCRIPTION">
        <source>Set the holiday period of</source>
        <translation>Set the holiday period of</translation>
    </message>
    <message id="HOLIDAY_SET_ALL_ZONES_DESCRIPTION">
        <source>Set the holiday period of all zones</source>
        <translation>Set the holiday period of all zones</translation>
    </message>
    <message id="SCREED_DRYING_CONFIGURE_TITLE">
        <source>Screed drying</source>
        <translation>Screed drying</translation>
    </message>
    <message id="SCREED_DRYING_CONFIGURE_DESCRIPTION">
        <source>Settings of the screed drying program</source>
        <translation>Settings of the screed drying program</translation>
    </message>
    <message id="SCHEDULE_DHW_TITLE">
        <source>Hot-water schedule</source>
        <translation>Hot-water schedule</translation>
    </message>
    <message id="SCHEDULE_DHW_EDIT_DESCRIPTION">
        <source>Edit the hot-water schedule</source>
        <translation>Edit the hot-water schedule</translation>
    </message>
    <message id="SCHEDULE_TANK_TITLE">
        <source>Buffer tank schedule</source>
        <translation>Buffer tank schedule</translation>
    </message>
    <message id="SCHEDULE_TANK_EDIT_DESCRIPTION">
        <source>Edit the schedule of the buffer tank</source>
        <translation>Edit the schedule of the buffer tank</translation>
    </message>
    <message id="SCHEDULE_HEATING_TITLE">
        <source>Heating schedule</source>
        <translation>Heating schedule</translation>
    </message>
    <message id="SCHEDULE_HEATING_EDIT_USER_ACTIVITIES_DESCRIPTION">
        <source>Edit the heating schedule and its activities</source>
        <translation>Edit the heating schedule and its activities</translation>
    </message>
    <message id="SCHEDULE_HEATING_EDIT_SETPOINTS_DESCRIPTION">
        <source>Edit the heating schedule</source>
        <translation>Edit the heating schedule</translation>
    </message>
    <message id="SCHEDULE_COOLING_TITLE">
        <source>Cooling schedule</source>
        <translation>Cooling schedule</translation>
    </message>
    <message id="SCHEDULE_COOLING_EDIT_DESCRIPTION">
        <source>Edit the cooling schedule</source>
        <translation>Edit the cooling schedule</translation>
    </message>
    <message id="ACTIVITY_TEMP_HEATING_TITLE">
        <source>Heating activity temperatures</source>
        <translation>Heating activity temperatures</translation>
    </message>
    <message id="ACTIVITY_TEMP_HEATING_SET_DESCRIPTION">
        <source>Set the temperature of each heating activity</source>
        <translation>Set the temperature of each heating activity</translation>
    </message>
    <message id="ACTIVITY_TEMP_COOLING_TITLE">
        <source>Cooling activity temperatures</source>
        <translation>Cooling activity temperatures</translation>
    </message>
    <message id="ACTIVITY_TEMP_COOLING_SET_DESCRIPTION">
        <source>Set the temperature of each cooling activity</source>
        <translation>Set the temperature of each cooling activity</translation>
    </message>
    <message id="SYSTEM_BUS_AUTODETECT_TITLE">
        <source>Detect system bus devices</source>
        <translation>Detect system bus devices</translation>
    </message>
    <message id="SYSTEM_BUS_AUTODETECT_DESCRIPTION">
        <source>Detect the devices on the system bus again</source>
        <translation>Detect the devices on the system bus again</translation>
    </message>
    <message id="SYSTEM_BUS_RESET_AUTODETECT_TITLE">
        <source>Detect system bus devices</source>
        <translation>Detect system bus devices</translation>
    </message>
    <message id="SYSTEM_BUS_AUTO_DETECT_DESCRIPTION">
        <source>The devices on the system bus are detected again</source>
        <translation>The devices on the system bus are detected again</translation>
    </message>
    <message id="ENERGY_CONSUMPTION_RESET_TITLE">
        <source>Reset energy counters</source>
        <translation>Reset energy counters</translation>
    </message>
    <message id="ENERGY_CONSUMPTION_RESET_DESCRIPTION">
        <source>Set the energy counters of the heat pump to zero</source>
        <translation>Set the energy counters of the heat pump to zero</translation>
    </message>
    <message id="COUNTERS_RESET_TITLE">
        <source>Reset energy counters</source>
        <translation>Reset energy counters</translation>
    </message>
    <message id="ENERGY_COUNTERS_RESET_DESCRIPTION">
        <source>The energy counters are set to zero</source>
        <translation>The energy counters are set to zero</translation>
    </message>
    <message id="GENERIC_PARAMS_TITLE">
        <source>All settings</source>
        <translation>All settings</translation>
    </message>
    <message id="GENERIC_PARAMS_EDIT_DESCRIPTION">
        <source>Parameters, signals and counters of this part</source>
        <translation>Parameters, signals and counters of this part</translation>
    </message>
    <message id="DATAPOINTS_SEARCH_TITLE">
        <source>Search datapoints</source>
        <translation>Search datapoints</translation>
    </message>
    <message id="DATAPOINTS_SEARCH_DESCRIPTION">
        <source>Find a datapoint by its name</source>
        <translation>Find a datapoint by its name</translation>
    </message>
    <message id="DATAPOINTS_SEARCH_ALL_DEVICES_THIS_APPLIANCE_DESCRIPTION">
        <source>Datapoints of all devices of the installation</source>
        <translation>Datapoints of all devices of the installation</translation>
    </message>
    <message id="ZONE_PARENT_DEVICE_NAME">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="ZONE_PARENT_DEVICE_NAME_DESCRIPTION">
        <source>The device this part belongs to</source>
        <translation>The device this part belongs to</translation>
    </message>
    <message id="DHW_OPEN_THERM_CONNECTED_NAME">
        <source>OpenTherm device connected</source>
        <translation>OpenTherm device connected</translation>
    </message>
    <message id="DHW_OPEN_THERM_CONNECTED_DESCRIPTION">
        <source>An OpenTherm device controls the hot water</source>
        <translation>An OpenTherm device controls the hot water</translation>
    </message>
    <message id="ANTI_LEGIONELLA_TITLE">
        <source>Anti-legionella</source>
        <translation>Anti-legionella</translation>
    </message>
    <message id="ANTI_LEGIONELLA_CONFIGURE_DESCRIPTION">
        <source>Settings of the anti-legionella function</source>
        <translation>Settings of the anti-legionella function</translation>
    </message>
    <message id="DHW_SETPOINT_TITLE">
        <source>Hot-water set points</source>
        <translation>Hot-water set points</translation>
    </message>
    <message id="DHW_SETPOINT_SET_DESCRIPTION">
        <source>Set the hot-water temperatures</source>
        <translation>Set the hot-water temperatures</translation>
    </message>
    <message id="MANUAL_HEAT_DEMAND_TITLE">
        <source>Manual heat demand</source>
        <translation>Manual heat demand</translation>
    </message>
    <message id="MANUAL_HEAT_DEMAND_SET_DESCRIPTION">
        <source>Switch a manual heat demand on or off</source>
        <translation>Switch a manual heat demand on or off</translation>
    </message>
    <message id="COST_CALCULATION_TITLE">
        <source>Cost calculation</source>
        <translation>Cost calculation</translation>
    </message>
    <message id="COST_CALCULATION_DESCRIPTION">
        <source>Energy prices for the cost calculation</source>
        <translation>Energy prices for the cost calculation</translation>
    </message>
    <message id="CASCADE_GENERAL_SETUP_TITLE">
        <source>General setup</source>
        <translation>General setup</translation>
    </message>
    <message id="CASCADE_GENERAL_SETUP_DESCRIPTION">
        <source>General settings of the cascade</source>
        <translation>General settings of the cascade</translation>
    </message>
    <message id="CASCADE_TEMP_CONTROL_TITLE">
        <source>Temperature control</source>
        <translation>Temperature control</translation>
    </message>
    <message id="CASCADE_TEMP_CONTROL_DESCRIPTION">
        <source>Temperature control of the cascade</source>
        <translation>Temperature control of the cascade</translation>
    </message>
    <message id="CASCADE_PUMP_MANAGEMENT_TITLE">
        <source>Pump management</source>
        <translation>Pump management</translation>
    </message>
    <message id="CASCADE_PUMP_MANAGEMENT_DESCRIPTION">
        <source>Pumps of the cascade</source>
        <translation>Pumps of the cascade</translation>
    </message>
    <message id="CASCADE_OUTSIDE_TEMP_CONTROL_TITLE">
        <source>Outside temperature control</source>
        <translation>Outside temperature control</translation>
    </message>
    <message id="CASCADE_OUTSIDE_TEMP_CONTROL_DESCRIPTION">
        <source>Control of the cascade by the outside temperature</source>
        <translation>Control of the cascade by the outside temperature</translation>
    </message>
    <message id="CASCADE_PRODUCER_SWITCHING_TITLE">
        <source>Producer switching</source>
        <translation>Producer switching</translation>
    </message>
    <message id="CASCADE_PRODUCER_SWITCHING_DESCRIPTION">
        <source>When the producers of the cascade switch</source>
        <translation>When the producers of the cascade switch</translation>
    </message>
    <message id="CASCADE_POWER_CONTROL_TITLE">
        <source>Power control</source>
        <translation>Power control</translation>
    </message>
    <message id="CASCADE_POWER_CONTROL_DESCRIPTION">
        <source>Control of the cascade by power</source>
        <translation>Control of the cascade by power</translation>
    </message>
    <message id="CASCADE_HEAT_DEMAND_TITLE">
        <source>Manual heat demand</source>
        <translation>Manual heat demand</translation>
    </message>
    <message id="CASCADE_HEAT_DEMAND_DESCRIPTION">
        <source>Manual heat demand of the cascade</source>
        <translation>Manual heat demand of the cascade</translation>
    </message>
    <message id="CASCADE_LOW_LOSS_HEADER_TITLE">
        <source>Low-loss header</source>
        <translation>Low-loss header</translation>
    </message>
    <message id="CASCADE_LOW_LOSS_HEADER_DESCRIPTION">
        <source>Low-loss header of the cascade</source>
        <translation>Low-loss header of the cascade</translation>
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
    <!-- Redirections by appliance events and the return after a configuration change -->
    <message id="SERVICE_NOTIFICATION_REDIRECTING_TO_SERVICE_NOTIFICATION_MENU_NOTIFICATION">
        <source>A device asks for service: showing its service notification</source>
        <translation>A device asks for service: showing its service notification</translation>
    </message>
    <message id="LOAD_TEST_ACITIVE_REDIRECTING_TO_LOAD_TEST_MENU_NOTIFICATION">
        <source>A load test is active: showing the load test</source>
        <translation>A load test is active: showing the load test</translation>
    </message>
    <message id="AUTOFILLING_NEEDED_REDIRECTING_TO_AUTOFILLING_MENU_NOTIFICATION">
        <source>The installation needs filling: showing auto filling</source>
        <translation>The installation needs filling: showing auto filling</translation>
    </message>
    <message id="OPERATING_MODE_CHANGED_RETURNING_TO_MAIN_MENU_NOTIFICATION">
        <source>The installation changed: returning to %1</source>
        <translation>The installation changed: returning to %1</translation>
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
