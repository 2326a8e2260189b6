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
    <message id="TEMP_OVERWRITE_DURATION_NAME">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="TEMP_OVERWRITE_DURATION_DESCRIPTION">
        <source>How long the change still runs; select to set a new duration</source>
        <translation>How long the change still runs; select to set a new duration</translation>
    </message>
    <message id="DHW_BOOST_DURATION_DESCRIPTION">
        <source>How long the boost still runs; select to set a new duration</source>
        <translation>How long the boost still runs; select to set a new duration</translation>
    </message>
    <message id="TEMP_OVERWRITE_RESET_NAME">
        <source>End now</source>
        <translation>End now</translation>
    </message>
    <message id="TEMP_OVERWRITE_RESET_DESCRIPTION">
        <source>Ends the change at once</source>
        <translation>Ends the change at once</translation>
    </message>
    <message id="TEMP_OVERWRITE_TIME_RESET">
        <source>The change has been ended</source>
        <translation>The change has been ended</translation>
    </message>
    <message id="TIMESTAMP_REMAINING_NOT_SET">
        <source>Not active</source>
        <translation>Not active</translation>
    </message>
    <message id="REMAINING">
        <source>remaining</source>
        <translation>remaining</translation>
    </message>
    <message id="DATAPOINT_CANNOT_READ-ONLY_NOTIFICATION">
        <source>This value can only be read</source>
        <translation>This value can only be read</translation>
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
    <message id="MODE_CHIMNEY">
        <source>MODE_CHIMNEY</source>
        <translation>Chimney sweep</translation>
    </message>
    <message id="MODE_CURRENT">
        <source>MODE_CURRENT</source>
        <translation>Current mode</translation>
    </message>
    <message id="SERVICE_STATUS">
        <source>SERVICE_STATUS</source>
        <translation>Service status</translation>
    </message>
    <message id="SERVICE_TYPE">
        <source>SERVICE_TYPE</source>
        <translation>Service type</translation>
    </message>
    <message id="ALL_OK">
        <source>ALL_OK</source>
        <translation>All OK</translation>
    </message>
    <message id="HOLIDAY_NOT_SET">
        <source>HOLIDAY_NOT_SET</source>
        <translation>Not set</translation>
    </message>
    <message id="HOLIDAY_SET">
        <source>HOLIDAY_SET</source>
        <translation>Set</translation>
    </message>
    <message id="HOLIDAY_ACTIVE">
        <source>HOLIDAY_ACTIVE</source>
        <translation>Active</translation>
    </message>
    <message id="SYSTEM_HOLIDAY_MODE">
        <source>SYSTEM_HOLIDAY_MODE</source>
        <translation>All zones</translation>
    </message>
    <message id="STARTS">
        <source>STARTS</source>
        <translation>Starts </translation>
    </message>
    <message id="ENUM_OVERVIEW_CURRENT_VALUE">
        <source>ENUM_OVERVIEW_CURRENT_VALUE</source>
        <translation>Current setting</translation>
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
    <message id="HOLIDAY_START_DATE">
        <source>Holiday start</source>
        <translation>Holiday start</translation>
    </message>
    <message id="HOLIDAY_END_DATE">
        <source>Holiday end</source>
        <translation>Holiday end</translation>
    </message>
    <message id="HOLIDAY_SETPOINT_TEMP">
        <source>Holiday temperature</source>
        <translation>Holiday temperature</translation>
    </message>
    <message id="HOLIDAY_RESET_NAME">
        <source>Reset holiday</source>
        <translation>Reset holiday</translation>
    </message>
    <message id="HOLIDAY_RESET_DURATION_DESCRIPTION">
        <source>Clear the holiday start and end</source>
        <translation>Clear the holiday start and end</translation>
    </message>
    <message id="HOLIDAY_NO_ZONES_NOTIFICATION">
        <source>No zone has a holiday setting</source>
        <translation>No zone has a holiday setting</translation>
    </message>
    <message id="HOLIDAY_RESET_PROGRAM_NOTIFICATION">
        <source>The holiday has been reset</source>
        <translation>The holiday has been reset</translation>
    </message>
    <message id="HOLIDAY_RESET_PROGRAMS_NOTIFICATION">
        <source>The holiday of all zones has been reset</source>
        <translation>The holiday of all zones has been reset</translation>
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
    <message id="SCHEDULE_CHOOSE_HINT">
        <source>Choose the schedule to change</source>
        <translation>Choose the schedule to change</translation>
    </message>
    <message id="SCHEDULE_FOLLOWED_DESCRIPTION">
        <source>✓ The schedule in use now</source>
        <translation>✓ The schedule in use now</translation>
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
        <source>Heating temperatures</source>
        <translation>Heating temperatures</translation>
    </message>
    <message id="ACTIVITY_TEMP_HEATING_SET_DESCRIPTION">
        <source>Set the temperature of each heating activity</source>
        <translation>Set the temperature of each heating activity</translation>
    </message>
    <message id="ACTIVITY_TEMP_EDITOR_TITLE">
        <source>%1 temperature</source>
        <translation>%1 temperature</translation>
    </message>
    <message id="ACTIVITY_TEMP_COOLING_TITLE">
        <source>Cooling temperatures</source>
        <translation>Cooling temperatures</translation>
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
        <source>The energy counters of the heat pump will be set to zero. This cannot be undone.</source>
        <translation>The energy counters of the heat pump will be set to zero. This cannot be undone.</translation>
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
    <message id="DATAPOINTS_SEARCH_HELPTEXT">
        <source>Choose the five characters of a symbolic name; * stands for any character</source>
        <translation>Choose the five characters of a symbolic name; * stands for any character</translation>
    </message>
    <message id="DATAPOINTS_MATCHING_FOUND">
        <source>matching datapoints found</source>
        <translation>matching datapoints found</translation>
    </message>
    <message id="DATAPOINT_FIND_BY_SYMBOLIC_NAME">
        <source>Find datapoint by symbolic name. Selecting %1 will include all possibilities for that symbol</source>
        <translation>Find datapoint by symbolic name. Selecting %1 will include all possibilities for that symbol</translation>
    </message>
    <message id="DATAPOINTS_MORE_THEN_30_MATCHING">
        <source>30 or more matching datapoints were found. Only the first 30 matches are shown.</source>
        <translation>30 or more matching datapoints were found. Only the first 30 matches are shown.</translation>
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
    <!-- Titles of the function-group menus, and the zones' OpenTherm row -->
    <message id="ZONE_SETUP_TITLE">
        <source>Zone setup</source>
        <translation>Zone setup</translation>
    </message>
    <message id="DHW_SETUP_TITLE">
        <source>Hot-water setup</source>
        <translation>Hot-water setup</translation>
    </message>
    <message id="TANK_SETUP_TITLE">
        <source>Buffer tank setup</source>
        <translation>Buffer tank setup</translation>
    </message>
    <message id="OUTDOOR_SENSOR_SETUP_TITLE">
        <source>Outdoor sensor setup</source>
        <translation>Outdoor sensor setup</translation>
    </message>
    <message id="CASCADE_SETUP_TITLE">
        <source>Cascade setup</source>
        <translation>Cascade setup</translation>
    </message>
    <message id="ZONE_OPEN_THERM_CONNECTED">
        <source>OpenTherm device connected</source>
        <translation>OpenTherm device connected</translation>
    </message>
    <message id="ZONE_OPEN_THERM_CONNECTED_DESCRIPTION">
        <source>An OpenTherm device controls the zone: set the zone on that device</source>
        <translation>An OpenTherm device controls the zone: set the zone on that device</translation>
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
        <source>Outdoor temperature control</source>
        <translation>Outdoor temperature control</translation>
    </message>
    <message id="CASCADE_OUTSIDE_TEMP_CONTROL_DESCRIPTION">
        <source>Control of the cascade by the outdoor temperature</source>
        <translation>Control of the cascade by the outdoor temperature</translation>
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
    <message id="CANCEL">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="CONFIRM">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="NO">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="YES">
        <source>Yes</source>
        <translation>Yes</translation>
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
    <!-- The quick-select menu of zones and hot water, its sequences and the activity temperatures -->
    <message id="ZONE_QUICK_CONFIGURE_TITLE">
        <source>Quick select</source>
        <translation>Quick select</translation>
    </message>
    <message id="ZONE_QUICK_CONFIGURE_DESCRIPTION">
        <source>Choose how the zone runs.</source>
        <translation>Choose how the zone runs.</translation>
    </message>
    <message id="DHW_QUICK_TITLE">
        <source>Hot water</source>
        <translation>Hot water</translation>
    </message>
    <message id="DHW_QUICK_DESCRIPTION">
        <source>Choose how the hot water runs.</source>
        <translation>Choose how the hot water runs.</translation>
    </message>
    <message id="CH_QUICK_SCHEDULING">
        <source>Scheduling</source>
        <translation>Scheduling</translation>
    </message>
    <message id="CH_QUICK_MANUAL">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="CH_QUICK_TEMP_OVERRIDE">
        <source>Temporary change</source>
        <translation>Temporary change</translation>
    </message>
    <message id="CH_QUICK_HOLIDAY">
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message id="CH_QUICK_ANTIFROST">
        <source>Frost protection</source>
        <translation>Frost protection</translation>
    </message>
    <message id="DHW_QUICK_SCHEDULING">
        <source>Scheduling</source>
        <translation>Scheduling</translation>
    </message>
    <message id="DHW_QUICK_MANUAL">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="DHW_QUICK_MANUAL_MODE">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="DHW_QUICK_BOOST">
        <source>Hot-water boost</source>
        <translation>Hot-water boost</translation>
    </message>
    <message id="DHW_QUICK_HOLIDAY">
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message id="DHW_QUICK_ANTIFROST">
        <source>Frost protection</source>
        <translation>Frost protection</translation>
    </message>
    <message id="ZONE_QUICK_CONFIGURATION_NAME">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="ZONE_QUICK_CONFIGUARATION_DESCRIPTION">
        <source>All settings of this circuit.</source>
        <translation>All settings of this circuit.</translation>
    </message>
    <message id="ZONE_QUICK_OPENTHERM_CONTROLLED_TOPLINE">
        <source>Controlled by the OpenTherm device</source>
        <translation>Controlled by the OpenTherm device</translation>
    </message>
    <message id="ZONE_QUICK_SCHEDULING">
        <source>Scheduling</source>
        <translation>Scheduling</translation>
    </message>
    <message id="ZONE_QUICK_MANUAL_MODE">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="ZONE_QUICK_DHW_BOOST">
        <source>Hot-water boost</source>
        <translation>Hot-water boost</translation>
    </message>
    <message id="ZONE_QUICK_TEMP_OVERRIDE">
        <source>Temporary change</source>
        <translation>Temporary change</translation>
    </message>
    <message id="ZONE_QUICK_HOLIDAY_PROGRAM">
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message id="ZONE_QUICK_ANTIFROST">
        <source>Frost protection</source>
        <translation>Frost protection</translation>
    </message>
    <message id="ZONE_QUICK_INVALID_MODE">
        <source>Unknown mode</source>
        <translation>Unknown mode</translation>
    </message>
    <message id="ZONE_QUICK_SELECTED">
        <source>selected</source>
        <translation>selected</translation>
    </message>
    <message id="ZONE_QUICK_ACTIVITY">
        <source>Activity: </source>
        <translation>Activity: </translation>
    </message>
    <message id="ZONE_QUICK_ENDS">
        <source>ends</source>
        <translation>ends</translation>
    </message>
    <message id="ZONE_QUICK_OPERATION_MODE_CHANGED_SUCCESFULL_NOTIFICATION">
        <source>The mode has been changed.</source>
        <translation>The mode has been changed.</translation>
    </message>
    <message id="ZONE_QUICK_OPERATION_MODE_CHANGED_FAILED_NOTIFICATION">
        <source>The mode could not be changed.</source>
        <translation>The mode could not be changed.</translation>
    </message>
    <message id="QUICK_SELECT_SET_POINT_SAVED_NOTIFICATION">
        <source>The set point has been saved. The mode stays as it was.</source>
        <translation>The set point has been saved. The mode stays as it was.</translation>
    </message>
    <message id="QUICK_SELECT_TIME_PROGRAM_SAVED_NOTIFICATION">
        <source>The choice of time program has been saved. The mode stays as it was.</source>
        <translation>The choice of time program has been saved. The mode stays as it was.</translation>
    </message>
    <message id="QUICK_SELECT_MODE_UNCHANGED_NOTIFICATION">
        <source>This mode was already on. Nothing has changed.</source>
        <translation>This mode was already on. Nothing has changed.</translation>
    </message>
    <message id="OPERATING_MODE_SCHEDULING_ENABLE">
        <source>Scheduling</source>
        <translation>Scheduling</translation>
    </message>
    <message id="OPERATION_MODE_SCHEDULING_ENABLE">
        <source>Scheduling</source>
        <translation>Scheduling</translation>
    </message>
    <message id="OPERATING_MODE_MANUAL_ENABLE">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="HOLIDAY_MODE_ENABLE">
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message id="HOLIDAY_MODE_CANCEL_TEMP_CHANGE_BEFORE_ENTERING">
        <source>End the running temporary change?</source>
        <translation>End the running temporary change?</translation>
    </message>
    <message id="HOLIDAY_MODE_CANCEL_DHW_BOOST_BEFORE_ENTERING">
        <source>End the running hot-water boost?</source>
        <translation>End the running hot-water boost?</translation>
    </message>
    <message id="TEMP_OVERWRITE_DURATION_TITLE">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="ANTIFROST_SETPOINT_TITLE">
        <source>Frost protection temperature</source>
        <translation>Frost protection temperature</translation>
    </message>
    <message id="ANTIFROST_SETPOINT_DESCRIPTION">
        <source>Room temperature kept while frost protection runs.</source>
        <translation>Room temperature kept while frost protection runs.</translation>
    </message>
    <message id="ACITIVITY_CURRENT">
        <source>Current activity:</source>
        <translation>Current activity:</translation>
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
        <source>Hot-water pump</source>
        <translation>Hot-water pump</translation>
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
    <!-- The main menu, the small menus and the fixed service entries. -->
    <message id="GENERIC_PARAMS_EDIT_TITLE">
        <source>GENERIC_PARAMS_EDIT_TITLE</source>
        <translation>Parameters</translation>
    </message>
    <message id="INSTALLER_ACCESS_HEADER">
        <source>INSTALLER_ACCESS_HEADER</source>
        <translation>Installer access</translation>
    </message>
    <message id="INSTALLER_ACCESS">
        <source>INSTALLER_ACCESS</source>
        <translation>Installer access</translation>
    </message>
    <message id="ACTION_NO_AVAILABLE">
        <source>ACTION_NO_AVAILABLE</source>
        <translation>This action is not available</translation>
    </message>
    <message id="UNIT_SETTINGS_INSTALLER_ACCESS_REQUIRED">
        <source>Installer access is required to open these settings.</source>
        <translation>Installer access is required to open these settings.</translation>
    </message>
    <message id="MAIN_MENU_TITLE">
        <source>MAIN_MENU_TITLE</source>
        <translation>Menu</translation>
    </message>
    <message id="MAIN_MENU_DESCRIPTION">
        <source>MAIN_MENU_DESCRIPTION</source>
        <translation>Settings, information and installer functions</translation>
    </message>
    <message id="ADVANCED_SERVICE_MENU_TITLE">
        <source>ADVANCED_SERVICE_MENU_TITLE</source>
        <translation>Advanced service</translation>
    </message>
    <message id="ADVANCED_SERVICE_MENU_DESCRIPTION">
        <source>ADVANCED_SERVICE_MENU_DESCRIPTION</source>
        <translation>Configuration numbers, bus detection, commissioning settings and factory reset</translation>
    </message>
    <message id="SET_INTO_MODE">
        <source>SET_INTO_MODE</source>
        <translation>Switch to </translation>
    </message>
    <message id="ERROR_HISTORY_TITLE">
        <source>ERROR_HISTORY_TITLE</source>
        <translation>Error history</translation>
    </message>
    <message id="ERROR_HISTORY_DESCRIPTION">
        <source>ERROR_HISTORY_DESCRIPTION</source>
        <translation>The last errors of the appliances</translation>
    </message>
    <message id="POWER">
        <source>POWER</source>
        <translation>Power: </translation>
    </message>
    <message id="DE-AIR">
        <source>DE-AIR</source>
        <translation>De-aeration</translation>
    </message>
    <message id="BURNER_ON">
        <source>BURNER_ON</source>
        <translation>Burner on</translation>
    </message>
    <message id="BURNER_OFF">
        <source>BURNER_OFF</source>
        <translation>Burner off</translation>
    </message>
    <message id="HEAT_DEMAND_MANUAL">
        <source>HEAT_DEMAND_MANUAL</source>
        <translation>Manual heat demand</translation>
    </message>
    <message id="HEAT_PUMP_ON">
        <source>HEAT_PUMP_ON</source>
        <translation>Heat pump on</translation>
    </message>
    <message id="HEAT_PUMP_OFF">
        <source>HEAT_PUMP_OFF</source>
        <translation>Heat pump off</translation>
    </message>
    <message id="ELECTRICAL_BACKUP_ON">
        <source>ELECTRICAL_BACKUP_ON</source>
        <translation>Electrical back-up on</translation>
    </message>
    <message id="PAC_ON">
        <source>PAC_ON</source>
        <translation>Generator on</translation>
    </message>
    <message id="PAC_OFF">
        <source>PAC_OFF</source>
        <translation>Generator off</translation>
    </message>
    <message id="TANK_TEMP">
        <source>TANK_TEMP</source>
        <translation>Tank temperature</translation>
    </message>
    <message id="DHW_TEMP">
        <source>DHW_TEMP</source>
        <translation>Hot-water temperature</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_TITLE">
        <source>SERVICE_NOTIFICATION_TITLE</source>
        <translation>Service notification</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_DESCRIPTION">
        <source>SERVICE_NOTIFICATION_DESCRIPTION</source>
        <translation>Service notifications of the appliances</translation>
    </message>
    <message id="ACTIVITY_NAMES_HEATING_TITLE">
        <source>ACTIVITY_NAMES_HEATING_TITLE</source>
        <translation>Heating activity names</translation>
    </message>
    <message id="ACTIVITY_NAMES_HEATING_SET_DESCRIPTION">
        <source>ACTIVITY_NAMES_HEATING_SET_DESCRIPTION</source>
        <translation>Set the names of the heating activities</translation>
    </message>
    <message id="ACTIVITY_NAMES_COOLING_TITLE">
        <source>ACTIVITY_NAMES_COOLING_TITLE</source>
        <translation>Cooling activity names</translation>
    </message>
    <message id="ACTIVITY_NAMES_COOLING_SET_DESCRIPTION">
        <source>ACTIVITY_NAMES_COOLING_SET_DESCRIPTION</source>
        <translation>Set the names of the cooling activities</translation>
    </message>
    <message id="VERSION_INFO_TITLE">
        <source>VERSION_INFO_TITLE</source>
        <translation>Version information</translation>
    </message>
    <message id="VERSION_INFO_DESCRIPTION">
        <source>VERSION_INFO_DESCRIPTION</source>
        <translation>Software versions of the appliances</translation>
    </message>
    <message id="CN_NUMBERS_TITLE">
        <source>CN_NUMBERS_TITLE</source>
        <translation>Configuration numbers</translation>
    </message>
    <message id="CN_NUMBERS_SET_DESCRIPTION">
        <source>CN_NUMBERS_SET_DESCRIPTION</source>
        <translation>Set the configuration numbers of an appliance</translation>
    </message>
    <message id="AUTO_FILLING_TITLE">
        <source>AUTO_FILLING_TITLE</source>
        <translation>Auto filling</translation>
    </message>
    <message id="AUTO_FILLING_CONFIGURE_DESCRIPTION">
        <source>AUTO_FILLING_CONFIGURE_DESCRIPTION</source>
        <translation>Fill the installation with water</translation>
    </message>
    <message id="LOAD_TEST_TITLE">
        <source>LOAD_TEST_TITLE</source>
        <translation>Load test</translation>
    </message>
    <message id="LOAD_TEST_DESCRIPTION">
        <source>LOAD_TEST_DESCRIPTION</source>
        <translation>Run the appliance at a fixed load</translation>
    </message>
    <message id="MODULATION_BURNER_CONFIGURE_TITLE">
        <source>MODULATION_BURNER_CONFIGURE_TITLE</source>
        <translation>Burner modulation</translation>
    </message>
    <message id="MODULATION_BURNER_CONFIGURE_DESCRIPTION">
        <source>MODULATION_BURNER_CONFIGURE_DESCRIPTION</source>
        <translation>Configure the modulation of the burner</translation>
    </message>
    <message id="OUTPUT_TEST_TITLE">
        <source>OUTPUT_TEST_TITLE</source>
        <translation>Output test</translation>
    </message>
    <message id="OUTPUT_TEST_DESCRIPTION">
        <source>OUTPUT_TEST_DESCRIPTION</source>
        <translation>Switch the outputs of an appliance by hand</translation>
    </message>
    <message id="INPUT_TEST_TITLE">
        <source>INPUT_TEST_TITLE</source>
        <translation>Input test</translation>
    </message>
    <message id="INPUT_TEST_DESCRIPTION">
        <source>INPUT_TEST_DESCRIPTION</source>
        <translation>Show the inputs of an appliance</translation>
    </message>
    <message id="BOILER_DEAERATION_TITLE">
        <source>BOILER_DEAERATION_TITLE</source>
        <translation>Deaeration</translation>
    </message>
    <message id="BOILER_DEAERATION_DESCRIPTION">
        <source>BOILER_DEAERATION_DESCRIPTION</source>
        <translation>Remove the air from the heating circuit</translation>
    </message>
    <message id="BOILER_CALIBRATION_TITLE">
        <source>BOILER_CALIBRATION_TITLE</source>
        <translation>Gas calibration</translation>
    </message>
    <message id="BOILER_CALIBRATION_DESCRIPTION">
        <source>BOILER_CALIBRATION_DESCRIPTION</source>
        <translation>Calibrate the burner for the gas supplied</translation>
    </message>
    <message id="BOILER_CALIBRATION_HELD_BY_ERROR">
        <source>The gas calibration cannot run while this error is active.</source>
        <translation>The gas calibration cannot run while this error is active.</translation>
    </message>
    <message id="BOILER_DEAERATION_HELD_BY_ERROR">
        <source>The deaeration cannot run while this error is active.</source>
        <translation>The deaeration cannot run while this error is active.</translation>
    </message>
    <message id="GAS_CALIBRATION_START_CANCEL_HINTTEXT">
        <source>Hold %1 to start, %2 to cancel</source>
        <translation>Hold %1 to start, %2 to cancel</translation>
    </message>
    <message id="GAS_CALIBRATION_START_HINTTEXT">
        <source>Hold %1 to start</source>
        <translation>Hold %1 to start</translation>
    </message>
    <message id="GAS_CALIBRATION_CHECK_TASK_DESCRIPTION">
        <source>Before calibrating, check:</source>
        <translation>Before calibrating, check:</translation>
    </message>
    <message id="GAS_CALIBRATION_CHECK_FLUE_TASK_DESCRIPTION">
        <source>Flue gas path is clear</source>
        <translation>Flue gas path is clear</translation>
    </message>
    <message id="GAS_CALIBRATION_CHECK_GAS_PRESSURE_TASK_DESCRIPTION">
        <source>Gas supply pressure is correct</source>
        <translation>Gas supply pressure is correct</translation>
    </message>
    <message id="GAS_CALIBRATION_CHECK_VALVES_TAP_TASK_DESCRIPTION">
        <source>Valves are open and a hot-water tap can draw</source>
        <translation>Valves are open and a hot-water tap can draw</translation>
    </message>
    <message id="GAS_CALIBRATION_DURATION_INFOTEXT">
        <source>The calibration takes about 5 minutes</source>
        <translation>The calibration takes about 5 minutes</translation>
    </message>
    <message id="GAS_CALIBRATION_STARTED_SUCCESSFULLY_NOTIFICATION">
        <source>Calibration started</source>
        <translation>Calibration started</translation>
    </message>
    <message id="CALIBRATION_COULD_NOT_BE_STARTED">
        <source>Calibration could not be started</source>
        <translation>Calibration could not be started</translation>
    </message>
    <message id="CALIBRATION_PROGRESS_TITLE">
        <source>Calibration in progress</source>
        <translation>Calibration in progress</translation>
    </message>
    <message id="GAS_CALIBRATION_ABORT_HINTTEXT">
        <source>Press %1 to abort</source>
        <translation>Press %1 to abort</translation>
    </message>
    <message id="GAS_CALIBRATION_ABORT_CONFORMATION_HINTTEXT">
        <source>Abort the calibration?</source>
        <translation>Abort the calibration?</translation>
    </message>
    <message id="GAS_CALIBRATION_ABORTED_SUCCESSFULLY_NOTIFICATION">
        <source>Calibration aborted</source>
        <translation>Calibration aborted</translation>
    </message>
    <message id="GAS_CALIBRATION_ABORT_FAILED_NOTIFICATION">
        <source>Calibration could not be aborted</source>
        <translation>Calibration could not be aborted</translation>
    </message>
    <message id="CALlIBRATION_COMPLETED_TITLE">
        <source>Calibration completed</source>
        <translation>Calibration completed</translation>
    </message>
    <message id="GAS_CALIBRATION_CONFIRM_CALIBRATED_HINTTEXT">
        <source>Press %1 to confirm</source>
        <translation>Press %1 to confirm</translation>
    </message>
    <message id="GAS_CALIBRATION_COMPLETIONTEXT">
        <source>Burner calibrated</source>
        <translation>Burner calibrated</translation>
    </message>
    <message id="CALIBRATION_PREMATURELY_ENDED_TITLE">
        <source>Calibration ended early</source>
        <translation>Calibration ended early</translation>
    </message>
    <message id="GAS_CALIBRATION_PREMATURELY_ENDED_HINTTEXT">
        <source>Press %1 to confirm</source>
        <translation>Press %1 to confirm</translation>
    </message>
    <message id="GAS_CALIBRATION_PREMATURELY_ENDED_TEXT">
        <source>Calibration not completed</source>
        <translation>Calibration not completed</translation>
    </message>
    <message id="GAS_TYPE_SELECTION_TITLE">
        <source>GAS_TYPE_SELECTION_TITLE</source>
        <translation>Gas type</translation>
    </message>
    <message id="GAS_TYPE_SELECTION_DESCRIPTION">
        <source>GAS_TYPE_SELECTION_DESCRIPTION</source>
        <translation>Select the gas the appliance burns</translation>
    </message>
    <message id="GAS_TYPE_SELECTION_CONFIRMATION_DESCRIPTION">
        <source>GAS_TYPE_SELECTION_CONFIRMATION_DESCRIPTION</source>
        <translation>Set the appliance to this gas type?%1</translation>
    </message>
    <message id="GAS_TYPE_SELECTION_SAVE_NOTIFICATION">
        <source>GAS_TYPE_SELECTION_SAVE_NOTIFICATION</source>
        <translation>The gas type is saved</translation>
    </message>
    <message id="GAS_TYPE_SELECTION_SAVE_FAILED_NOTIFICATION">
        <source>GAS_TYPE_SELECTION_SAVE_FAILED_NOTIFICATION</source>
        <translation>The gas type could not be saved</translation>
    </message>
    <message id="GAS_TYPE_INVALID_SELECTION_NOTIFICATION">
        <source>GAS_TYPE_INVALID_SELECTION_NOTIFICATION</source>
        <translation>Choose a gas type first</translation>
    </message>
    <message id="FIRMWARE_UPDATE_TITLE">
        <source>FIRMWARE_UPDATE_TITLE</source>
        <translation>Firmware update</translation>
    </message>
    <message id="FIRMWARE_UPDATE_DESCRIPTION">
        <source>FIRMWARE_UPDATE_DESCRIPTION</source>
        <translation>Update the software of this control unit</translation>
    </message>
    <message id="INSTALLER_SETUP_TITLE">
        <source>INSTALLER_SETUP_TITLE</source>
        <translation>Installer overview</translation>
    </message>
    <message id="INSTALLER_SETUP_DESCRIPTION">
        <source>INSTALLER_SETUP_DESCRIPTION</source>
        <translation>All function groups of all appliances</translation>
    </message>
    <message id="ERROR">
        <source>ERROR</source>
        <translation>Error</translation>
    </message>
    <message id="ERROR_STATUS">
        <source>ERROR_STATUS</source>
        <translation>Error status</translation>
    </message>
    <message id="ERROR_LOCKING">
        <source>ERROR_LOCKING</source>
        <translation>Locking error</translation>
    </message>
    <message id="ERROR_BLOCKING">
        <source>ERROR_BLOCKING</source>
        <translation>Blocking error</translation>
    </message>
    <message id="WARNING">
        <source>WARNING</source>
        <translation>Warning</translation>
    </message>
    <message id="STATUS">
        <source>STATUS</source>
        <translation>Status</translation>
    </message>
    <message id="SYSTEM_STATUS_OVERVIEW_DEAIR_PROGRESS">
        <source>SYSTEM_STATUS_OVERVIEW_DEAIR_PROGRESS</source>
        <translation>Deaeration: %1 % done</translation>
    </message>
    <message id="SYSTEM_OVERVIEW_TITLE">
        <source>SYSTEM_OVERVIEW_TITLE</source>
        <translation>System overview</translation>
    </message>
    <message id="SYSTEM_OVERVIEW_DESCRIPTION">
        <source>SYSTEM_OVERVIEW_DESCRIPTION</source>
        <translation>Show the main screen</translation>
    </message>
    <message id="INSTALLER_ACCESS_ENABLE">
        <source>INSTALLER_ACCESS_ENABLE</source>
        <translation>Installer access</translation>
    </message>
    <message id="INSTALLER_ACCESS_ENABLE_DESCRIPTION">
        <source>INSTALLER_ACCESS_ENABLE_DESCRIPTION</source>
        <translation>Enter the installer code</translation>
    </message>
    <message id="INSTALLER_ACCESS_DISABLE">
        <source>INSTALLER_ACCESS_DISABLE</source>
        <translation>End installer access</translation>
    </message>
    <message id="INSTALLER ACEESS_DISABLE_DESCRIPTION">
        <source>INSTALLER ACEESS_DISABLE_DESCRIPTION</source>
        <translation>Return to user access</translation>
    </message>
    <message id="LOCAL_BUS_AUTODETECT_TITLE">
        <source>LOCAL_BUS_AUTODETECT_TITLE</source>
        <translation>Local bus detection</translation>
    </message>
    <message id="LOCAL_BUS_AUTODETECT_DESCRIPTION">
        <source>LOCAL_BUS_AUTODETECT_DESCRIPTION</source>
        <translation>Detect the appliances on the local bus again</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_SAVE_AS_TITLE">
        <source>COMMISSIONING_SETTINGS_SAVE_AS_TITLE</source>
        <translation>Save commissioning settings</translation>
    </message>
    <message id="COMMISSIONING_SETTIGS_SAVE_AS_DESCRIPTION">
        <source>COMMISSIONING_SETTIGS_SAVE_AS_DESCRIPTION</source>
        <translation>Save the current settings as commissioning settings</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_REVERT_TITLE">
        <source>COMMISSIONING_SETTINGS_REVERT_TITLE</source>
        <translation>Restore commissioning settings</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_REVERT_DESCRIPTION">
        <source>COMMISSIONING_SETTINGS_REVERT_DESCRIPTION</source>
        <translation>Write the saved commissioning settings back</translation>
    </message>
    <message id="FACTORY_RESET_TITLE">
        <source>FACTORY_RESET_TITLE</source>
        <translation>Factory reset</translation>
    </message>
    <message id="FACTORY_RESET_DESCRIPTION">
        <source>FACTORY_RESET_DESCRIPTION</source>
        <translation>Reset all appliances to their factory settings</translation>
    </message>
    <message id="QUICK_SELECT_EREASE_HOLIDAY_AND_TEMP_CHANGE">
        <source>QUICK_SELECT_EREASE_HOLIDAY_AND_TEMP_CHANGE</source>
        <translation>This ends the holiday and the temporary change</translation>
    </message>
    <message id="QUICK_SELECT_EREASE_TEMP_CHANGE">
        <source>QUICK_SELECT_EREASE_TEMP_CHANGE</source>
        <translation>This ends the temporary change</translation>
    </message>
    <message id="QUICK_SELECT_EREASE_HOLIDAY">
        <source>QUICK_SELECT_EREASE_HOLIDAY</source>
        <translation>This ends the holiday</translation>
    </message>
    <message id="OPERATING_MODE_CHANGED">
        <source>OPERATING_MODE_CHANGED</source>
        <translation>Operating mode changed</translation>
    </message>
    <!-- Titles and help texts of the commissioning, settings, licence and installer-details menus; the
         blank text stands where a menu has no help text. -->
    <message id="COMMISSIONING_MENU_TITLE">
        <source>Commissioning</source>
        <translation>Commissioning</translation>
    </message>
    <message id="COMMISSIONING_MENU_DESCRIPTION">
        <source>Filling, tests, deaeration and gas settings of the heat producer</source>
        <translation>Filling, tests, deaeration and gas settings of the heat producer</translation>
    </message>
    <message id="COMMISSIONING_WIZARD_TITLE">
        <source>First start</source>
        <translation>First start</translation>
    </message>
    <message id="COMMISSIONG_WIZARD_DESCRIPTION">
        <source>The settings the installation needs before its first start</source>
        <translation>The settings the installation needs before its first start</translation>
    </message>
    <message id="SYSTEM_SETTINGS_TITLE">
        <source>System settings</source>
        <translation>System settings</translation>
    </message>
    <message id="SYSTEM_SETTINGS_DESCRIPTION">
        <source>Settings of this display unit</source>
        <translation>Settings of this display unit</translation>
    </message>
    <message id="LICENSE_INFO_TITLE">
        <source>Licence information</source>
        <translation>Licence information</translation>
    </message>
    <message id="LICENSE_INFO_DESCRIPTION">
        <source>The licences of the software in this unit</source>
        <translation>The licences of the software in this unit</translation>
    </message>
    <message id="LICENSE_INFO">
        <source>LICENSE_INFO</source>
        <translation>Open-source licences</translation>
    </message>
    <message id="LICENSE_INFO_NOTICE">
        <source>LICENSE_INFO_NOTICE</source>
        <translation>This product uses the Qt framework, version %1, under the %2. The full licence text can be downloaded from %3. On written request to %4 at %5, %4 provides the source code of the framework as used in this product, for each version for three years after the release of the firmware that shows this notice.</translation>
    </message>
    <message id="INSTALLER_DETAILS_TITLE">
        <source>Installer details</source>
        <translation>Installer details</translation>
    </message>
    <message id="INSTALLER_DETAILS_REVIEW_DESCRIPTION">
        <source>Name and telephone number of your installer</source>
        <translation>Name and telephone number of your installer</translation>
    </message>
    <message id="INSTALLER_DETAILS_SET_DESCRIPTION">
        <source>Enter the installer's name and telephone number</source>
        <translation>Enter the installer's name and telephone number</translation>
    </message>
    <message id="EMPTY_STRING">
        <source> </source>
        <translation> </translation>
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
    <message id="ERROR_TO_MANY_RESETS_PERFORMED">
        <source>Too many resets; switch the appliance off and on again</source>
        <translation>Too many resets; switch the appliance off and on again</translation>
    </message>
    <message id="ERROR_PRESS_AND_HOLD_TO_RESET">
        <source>Press and hold %1 to reset</source>
        <translation>Press and hold %1 to reset</translation>
    </message>
    <message id="ERROR_PRESS_BTN_TO_HIDE">
        <source>Press %1 to hide</source>
        <translation>Press %1 to hide</translation>
    </message>
    <message id="ERROR_WIZARD_STEP_MENU_LEAVES">
        <source>It goes on once the error is gone; press Menu to leave.</source>
        <translation>It goes on once the error is gone; press Menu to leave.</translation>
    </message>
    <message id="ERROR_WIZARD_STEP_WAITS">
        <source>It goes on once the error is gone.</source>
        <translation>It goes on once the error is gone.</translation>
    </message>
    <message id="ERROR_CODE">
        <source>Error code</source>
        <translation>Error code</translation>
    </message>
    <message id="BAR">
        <source>bar</source>
        <translation>bar</translation>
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
        <translation>Edit configuration number</translation>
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
    <message id="LIST_EMPTY">
        <source>Nothing to show here.</source>
        <translation>Nothing to show here.</translation>
    </message>
    <message id="NO_SCHEDULED_TIMES">
        <source>No scheduled times</source>
        <translation>No scheduled times</translation>
    </message>
    <message id="SCHEDULE_LOADING">
        <source>Loading schedule</source>
        <translation>Loading schedule</translation>
    </message>
    <message id="SCHEDULE_COPY_FROM_TO">
        <source>Copy Schedule from %1 to:</source>
        <translation>Copy Schedule from %1 to:</translation>
    </message>
    <message id="SCHEDULE_ENTRY_EDIT">
        <source>Edit schedule entry</source>
        <translation>Edit schedule entry</translation>
    </message>
    <message id="SCHEDULE_ADD_TIME_AND_ACTIVITY">
        <source>Add time and Activity</source>
        <translation>Add time and Activity</translation>
    </message>
    <message id="SCHEDULE_COPY_TO_OTHER_DAY">
        <source>Copy to other day</source>
        <translation>Copy to other day</translation>
    </message>
    <message id="SCHEDULE_SET_ACTIVITY_TEMP">
        <source>Set activity temperatures</source>
        <translation>Set activity temperatures</translation>
    </message>
    <message id="SCHEDULE_1">
        <source>Schedule 1</source>
        <translation>Schedule 1</translation>
    </message>
    <message id="SCHEDULE_2">
        <source>Schedule 2</source>
        <translation>Schedule 2</translation>
    </message>
    <message id="SCHEDULE_3">
        <source>Schedule 3</source>
        <translation>Schedule 3</translation>
    </message>
    <message id="WEEKDAY_MONDAY">
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message id="WEEKDAY_TUESDAY">
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message id="WEEKDAY_WEDNESDAY">
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message id="WEEKDAY_THURSDAY">
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message id="WEEKDAY_FRIDAY">
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message id="WEEKDAY_SATURDAY">
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message id="WEEKDAY_SUNDAY">
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message id="COPY_AND_FINISH">
        <source>     Copy and finish</source>
        <translation>     Copy and finish</translation>
    </message>
    <message id="SCHEDUlE_MAX_SCHEDULE_POINTS_REACHED">
        <source>Reached maximum schedule points</source>
        <translation>Reached maximum schedule points</translation>
    </message>
    <message id="SCHEDULE_SELECT_DIFFERENT_TIME">
        <source>Select a different time, please</source>
        <translation>Select a different time, please</translation>
    </message>
    <message id="DELETE">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="SCHEDULE_COPIED_NOTIFICATION">
        <source>Schedule copied</source>
        <translation>Schedule copied</translation>
    </message>
    <message id="ACTIVITY_NAME">
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <!-- The numeric editor's barrel page -->
    <message id="RANGE">
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <!-- The operating-mode menu -->
    <message id="OPERATING_MODE_TITLE">
        <source>Operating mode</source>
        <translation>Operating mode</translation>
    </message>
    <message id="CURRENT_MODE_IS">
        <source>Current mode: %1</source>
        <translation>Current mode: %1</translation>
    </message>
    <message id="SET_INTO_MODE_X">
        <source>Switch the appliance to %1</source>
        <translation>Switch the appliance to %1</translation>
    </message>
    <!-- The cascade overview and a producer's detail screen -->
    <message id="CASCADE_PRODUCER_DETAILS_TITLE">
        <source>Producer details</source>
        <translation>Producer details</translation>
    </message>
    <message id="CASCADE_PRODUCER_DETAILS_DESCRIPION">
        <source>The producer's power and flow temperature</source>
        <translation>The producer's power and flow temperature</translation>
    </message>
    <message id="CASCADE_PRODUCER_POWER">
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message id="CASCADE_PRODUCER_RANK">
        <source>Switching rank</source>
        <translation>Switching rank</translation>
    </message>
    <message id="CASCADE_PRODUCER_LOCKED">
        <source>Locking error</source>
        <translation>Locking error</translation>
    </message>
    <message id="CASCADE_PRODUCER_PUMP_ON">
        <source>Pump running</source>
        <translation>Pump running</translation>
    </message>
    <message id="CASCADE_PRODUCER_SERVICE">
        <source>Service due</source>
        <translation>Service due</translation>
    </message>
    <message id="CASCADE_PRODUCER_FROST_PROTECTION">
        <source>Frost protection</source>
        <translation>Frost protection</translation>
    </message>
    <message id="CASCADE_PRODUCER_CHIMNEY_SWEEP">
        <source>Chimney sweep test</source>
        <translation>Chimney sweep test</translation>
    </message>
    <message id="CASCADE_PRODUCER_DHW_ACTIVE">
        <source>Heating hot water</source>
        <translation>Heating hot water</translation>
    </message>
    <message id="CASCADE_PRODUCER_CH_OFF">
        <source>Central heating off</source>
        <translation>Central heating off</translation>
    </message>
    <message id="CASCADE_PRODUCER_DHW_OFF">
        <source>Hot water off</source>
        <translation>Hot water off</translation>
    </message>
    <message id="BOILER">
        <source>Boiler</source>
        <translation>Boiler</translation>
    </message>
    <message id="PRODUCER">
        <source>Producer</source>
        <translation>Producer</translation>
    </message>
    <message id="SYSTEM">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="DEMAND">
        <source>Demand</source>
        <translation>Demand</translation>
    </message>
    <message id="CASCADE_INACTIVE">
        <source>Cascade inactive.</source>
        <translation>Cascade inactive.</translation>
    </message>
    <message id="PRESS">
        <source>Press</source>
        <translation>Press</translation>
    </message>
    <message id="CASCADE_ENABLE_MASTER_FUNCTION_TO_ACTIVATE">
        <source>and enable master function to activate cascade.</source>
        <translation>and enable master function to activate cascade.</translation>
    </message>
    <message id="CASCADE_INSTALLER_ACCESS_REQUIRED_HINTTEXT">
        <source>Installer access is required to change the cascade settings.</source>
        <translation>Installer access is required to change the cascade settings.</translation>
    </message>
    <!-- Installer code entry -->
    <message id="INSTALLER_ACCESS_CODE_TITLE">
        <source>Installer code</source>
        <translation>Installer code</translation>
    </message>
    <message id="INSTALLER_ACCESS_CODE_DESCRIPTION">
        <source>Enter the four-digit installer code.</source>
        <translation>Enter the four-digit installer code.</translation>
    </message>
    <message id="INSTALLER_ACCESS_GRANTED_NOTIFICATION">
        <source>Installer access granted.</source>
        <translation>Installer access granted.</translation>
    </message>
    <message id="INSTALLER_ACCESS_INCORRECT_NOTIFICATION">
        <source>Incorrect code.</source>
        <translation>Incorrect code.</translation>
    </message>
    <!-- Service notification and version information -->
    <message id="SERVICE_NOTIFICATION_RESET_HELPTEXT">
        <source>Service indication pending: hold %1 to reset it.</source>
        <translation>Service indication pending: hold %1 to reset it.</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_RESET_SERVICE_COUNTERS_HELPTEXT">
        <source>Hold %1 to reset the service counters.</source>
        <translation>Hold %1 to reset the service counters.</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_INDICATION_RESET_SUCCESSFULL_NOTIFICATION">
        <source>The service indication was reset.</source>
        <translation>The service indication was reset.</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_INDICATION_RESET_UNSUCCESSFULL_NOTIFICATION">
        <source>The service indication could not be reset.</source>
        <translation>The service indication could not be reset.</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_SERVICE_COUNTERS_RESET_SUCCESSFULL_NOTIFICATION">
        <source>The service counters were reset.</source>
        <translation>The service counters were reset.</translation>
    </message>
    <message id="SERVICE_NOTIFICATION_SERVICE_COUNTERS_RESET_UNSUCCESSFULL_NOTIFICATION">
        <source>The service counters could not be reset.</source>
        <translation>The service counters could not be reset.</translation>
    </message>
    <message id="VERSION_INFO_SELECT_TO_VIEW_FOR_DESCRIPTION">
        <source>Versions of: </source>
        <translation>Versions of: </translation>
    </message>
    <message id="VERSION_INFO_APPLIANCE_NAME">
        <source>Appliance</source>
        <translation>Appliance</translation>
    </message>
    <message id="VERSION_INFO_SELECT_TO_VIEW_APPLIANCE_DESCRIPTION">
        <source>Versions of the appliance as a whole</source>
        <translation>Versions of the appliance as a whole</translation>
    </message>
    <message id="VERSION_INFO_FULL_VERSION_NAME">
        <source>Full version</source>
        <translation>Full version</translation>
    </message>
    <message id="VERSION_INFO_FULL_VERSION_DESCRIPTION">
        <source>Software version, build and release kind</source>
        <translation>Software version, build and release kind</translation>
    </message>
    <message id="VERSION_INFO_OBD_DATE_NAME">
        <source>Dictionary date</source>
        <translation>Dictionary date</translation>
    </message>
    <message id="VERSION_INFO_OBD_DATE_DESCRIPTION">
        <source>Date the object dictionary of this unit was generated</source>
        <translation>Date the object dictionary of this unit was generated</translation>
    </message>
    <message id="VERSIONINFO_DEVELOPER_RELEASE">
        <source>Developer release</source>
        <translation>Developer release</translation>
    </message>
    <message id="VERSIONINFO_RELEASE_CANDIDATE">
        <source>Release candidate</source>
        <translation>Release candidate</translation>
    </message>
    <message id="VERSIONINFO_RELEASE">
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message id="VERSIONINFO_RC">
        <source> RC</source>
        <translation> RC</translation>
    </message>
    <message id="SLOPE">
        <source>Slope </source>
        <translation>Slope </translation>
    </message>
    <message id="BASE">
        <source>Base </source>
        <translation>Base </translation>
    </message>
    <message id="HEATING_CURVE_MAX">
        <source>Max </source>
        <translation>Max </translation>
    </message>
    <message id="TEMPERATURE_CIRCUIT">
        <source>Flow temperature</source>
        <translation>Flow temperature</translation>
    </message>
    <message id="TEMPERATURE_OUTSIDE">
        <source>Outdoor temperature</source>
        <translation>Outdoor temperature</translation>
    </message>
    <!-- Output test, input test and error history -->
    <message id="ERROR_HISTORY_PRESS_AND_HOLD_TO_RESET">
        <source>Press and hold %1 to clear the history</source>
        <translation>Press and hold %1 to clear the history</translation>
    </message>
    <message id="OCCURED">
        <source>occurred</source>
        <translation>occurred</translation>
    </message>
    <message id="TIMES">
        <source>times</source>
        <translation>times</translation>
    </message>
    <message id="TIME">
        <source>time</source>
        <translation>time</translation>
    </message>
    <message id="ERROR_HISTORY_CLEARING_NOTIFICATION">
        <source>Clearing the error history...</source>
        <translation>Clearing the error history...</translation>
    </message>
    <message id="ERROR_HISTORY_CLEARED_NOTIFICATION">
        <source>The error history has been cleared</source>
        <translation>The error history has been cleared</translation>
    </message>
    <message id="ERROR_HISTORY_CLEAR_FAILED_NOTIFICATION">
        <source>The error history could not be cleared on every device</source>
        <translation>The error history could not be cleared on every device</translation>
    </message>
    <message id="ERROR_HISTORY_STILL_LISTED_NOTIFICATION">
        <source>The error history was not cleared: the appliances still list entries</source>
        <translation>The error history was not cleared: the appliances still list entries</translation>
    </message>
    <message id="OUTPUT_TEST_DEVICEMODE_STARTING_NOTIFICATION">
        <source>Starting device mode...</source>
        <translation>Starting device mode...</translation>
    </message>
    <message id="OUTPUT_TEST_DEVICEMODE_STARTED_NOTIFICATION">
        <source>Device mode started</source>
        <translation>Device mode started</translation>
    </message>
    <message id="OUTPUT_TEST_DEVICEMODE_STARTED_INCORRECT_NOTIFICATION">
        <source>Device mode started only on %1; it could not be started on %2</source>
        <translation>Device mode started only on %1; it could not be started on %2</translation>
    </message>
    <message id="OUTPUT_TEST_DEVICEMODE_STARTED_ON_NONE_NOTIFICATION">
        <source>Device mode could not be started on any device</source>
        <translation>Device mode could not be started on any device</translation>
    </message>
    <message id="OUTPUT_TEST_DEVICEMODE_STOPPING_NOTIFICATION">
        <source>Stopping device mode...</source>
        <translation>Stopping device mode...</translation>
    </message>
    <message id="OUTPUT_TEST_CHANGE_VALUES_DESCRIPTION">
        <source>Change the output value of </source>
        <translation>Change the output value of </translation>
    </message>
    <message id="OUTPUT_TEST_COMMAND_SENT_NOTIFICATION">
        <source>Sending the command</source>
        <translation>Sending the command</translation>
    </message>
    <message id="OUTPUT_TEST_COMMAND_DECLINED_NOTIFICATION">
        <source>The device declined the command</source>
        <translation>The device declined the command</translation>
    </message>
    <message id="OUTPUT_TEST_COMMAND_ACCEPTED_NOTIFICATION">
        <source>The device accepted the command</source>
        <translation>The device accepted the command</translation>
    </message>
    <message id="DEVICE_MODE_PRESS_AND_HOLD_TO_START">
        <source>Press and hold %1 button to start device mode</source>
        <translation>Press and hold %1 button to start device mode</translation>
    </message>
    <message id="CHANGE">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="OUTPUT_VALUE">
        <source>output value</source>
        <translation>output value</translation>
    </message>
    <!-- The date and time barrels and the text editor -->
    <message id="YEAR">
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message id="MONTH">
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message id="DAY">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="HOUR">
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message id="MINUTE">
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message id="MAX_CHARS_REACHED">
        <source>Maximum number of characters reached.</source>
        <translation>Maximum number of characters reached.</translation>
    </message>
    <message id="ABORT_FILLING">
        <source>ABORT_FILLING</source>
        <translation>Abort filling</translation>
    </message>
    <message id="AUTO_FILLING_ENDED_HELPTEXT">
        <source>AUTO_FILLING_ENDED_HELPTEXT</source>
        <translation>Auto filling has ended. The water pressure is back in range.</translation>
    </message>
    <message id="AUTO_FILLING_ERROR_ABORT_NOTIFICATION">
        <source>AUTO_FILLING_ERROR_ABORT_NOTIFICATION</source>
        <translation>%1 could not be aborted</translation>
    </message>
    <message id="AUTO_FILLING_ERROR_START_NOTIFICATION">
        <source>AUTO_FILLING_ERROR_START_NOTIFICATION</source>
        <translation>%1 could not be started</translation>
    </message>
    <message id="AUTO_FILLING_ERROR_STOP_NOTIFICATION">
        <source>AUTO_FILLING_ERROR_STOP_NOTIFICATION</source>
        <translation>%1 could not be stopped</translation>
    </message>
    <message id="AUTO_FILLING_EXIT_BTNTEXT">
        <source>AUTO_FILLING_EXIT_BTNTEXT</source>
        <translation>Exit</translation>
    </message>
    <message id="AUTO_FILLING_FINISHED_NOTIFICATION">
        <source>AUTO_FILLING_FINISHED_NOTIFICATION</source>
        <translation>%1 finished</translation>
    </message>
    <message id="AUTO_FILLING_INTERVAL_TIMED_OUT_HELPTEXT">
        <source>AUTO_FILLING_INTERVAL_TIMED_OUT_HELPTEXT</source>
        <translation>Auto filling was needed too often. Check the installation for leaks.</translation>
    </message>
    <message id="AUTO_FILLING_IN_PRGRESS_HELPTEXT">
        <source>AUTO_FILLING_IN_PRGRESS_HELPTEXT</source>
        <translation>Filling in progress. The installation is filled up to </translation>
    </message>
    <message id="AUTO_FILLING_IN_PROGRESS_HELPTEXT">
        <source>AUTO_FILLING_IN_PROGRESS_HELPTEXT</source>
        <translation>Filling in progress.</translation>
    </message>
    <message id="AUTO_FILLING_MODE_FILLING">
        <source>AUTO_FILLING_MODE_FILLING</source>
        <translation>Water filling</translation>
    </message>
    <message id="AUTO_FILLING_NEEDED_HELPTEXT">
        <source>AUTO_FILLING_NEEDED_HELPTEXT</source>
        <translation>The water pressure is low. Start filling to top up the installation.</translation>
    </message>
    <message id="AUTO_FILLING_NOT_ENABLED_HELPTEXT">
        <source>AUTO_FILLING_NOT_ENABLED_HELPTEXT</source>
        <translation>Auto filling is not enabled.</translation>
    </message>
    <message id="AUTO_FILLING_PAUSE_BTNTEXT">
        <source>AUTO_FILLING_PAUSE_BTNTEXT</source>
        <translation>Pause filling</translation>
    </message>
    <message id="AUTO_FILLING_RESTART_BTNTEXT">
        <source>AUTO_FILLING_RESTART_BTNTEXT</source>
        <translation>Restart filling</translation>
    </message>
    <message id="AUTO_FILLING_STANDBY_HELPTEXT">
        <source>AUTO_FILLING_STANDBY_HELPTEXT</source>
        <translation>The water pressure is in range.</translation>
    </message>
    <message id="AUTO_FILLING_STANDBY_TOPUP_NEEDED_HELPTEXT">
        <source>AUTO_FILLING_STANDBY_TOPUP_NEEDED_HELPTEXT</source>
        <translation>The installation can be topped up to its operational pressure.</translation>
    </message>
    <message id="AUTO_FILLING_START_BTNTEXT">
        <source>AUTO_FILLING_START_BTNTEXT</source>
        <translation>Start filling</translation>
    </message>
    <message id="AUTO_FILLING_TEMPORARILY_UNAVAILABLE_HELPTEXT">
        <source>AUTO_FILLING_TEMPORARILY_UNAVAILABLE_HELPTEXT</source>
        <translation>Auto filling is temporarily unavailable.</translation>
    </message>
    <message id="AUTO_FILLING_TIMED_OUT_HELPTEXT">
        <source>AUTO_FILLING_TIMED_OUT_HELPTEXT</source>
        <translation>Filling took too long and was stopped.</translation>
    </message>
    <message id="BURNER_CONFIGURE_DESCRIPTION">
        <source>BURNER_CONFIGURE_DESCRIPTION</source>
        <translation>Configure the modulation of burner</translation>
    </message>
    <message id="BURNER_NAME">
        <source>BURNER_NAME</source>
        <translation>Burner</translation>
    </message>
    <message id="CHANGES_CONFIRM">
        <source>CHANGES_CONFIRM</source>
        <translation>Confirm changes</translation>
    </message>
    <message id="CHANGES_REVERT_OR_CONFIRM">
        <source>CHANGES_REVERT_OR_CONFIRM</source>
        <translation>Please revert or confirm changes</translation>
    </message>
    <message id="CHANGES_REVERT_SINCE">
        <source>CHANGES_REVERT_SINCE</source>
        <translation>Revert changes since</translation>
    </message>
    <message id="CHANGES_REVERT">
        <source>CHANGES_REVERT</source>
        <translation>Revert changes</translation>
    </message>
    <message id="CURRENT_VALUE_CHANGE">
        <source>CURRENT_VALUE_CHANGE</source>
        <translation>Change current value</translation>
    </message>
    <message id="LOAD_TEST_CHANGE_MODE">
        <source>LOAD_TEST_CHANGE_MODE</source>
        <translation>Change load test mode</translation>
    </message>
    <message id="LOAD_TEST_DECLINED_NOTIFICATION">
        <source>LOAD_TEST_DECLINED_NOTIFICATION</source>
        <translation>Load test mode not accepted by the device</translation>
    </message>
    <message id="LOAD_TEST_DEVICE_SELECT">
        <source>LOAD_TEST_DEVICE_SELECT</source>
        <translation>Select a device</translation>
    </message>
    <message id="LOAD_TEST_PRESS_AND_HOLD_TO_CHANGE_MODE">
        <source>LOAD_TEST_PRESS_AND_HOLD_TO_CHANGE_MODE</source>
        <translation>Press and hold %1 to change the load test mode</translation>
    </message>
    <message id="LOAD_TEST_RUNNING_NOTIFICATION">
        <source>LOAD_TEST_RUNNING_NOTIFICATION</source>
        <translation>The load test is still running</translation>
    </message>
    <message id="LOAD_TEST_SIMPOINTS_SAVED_NOTIFICATION">
        <source>LOAD_TEST_SIMPOINTS_SAVED_NOTIFICATION</source>
        <translation>Simulation values saved</translation>
    </message>
    <message id="LOAD_TEST_SIMPOINTS_SAVE_FAILED_NOTIFICATION">
        <source>LOAD_TEST_SIMPOINTS_SAVE_FAILED_NOTIFICATION</source>
        <translation>Simulation values could not be saved</translation>
    </message>
    <message id="LOAD_TEST_SIMPOINTS_SAVING_NOTIFICATION">
        <source>LOAD_TEST_SIMPOINTS_SAVING_NOTIFICATION</source>
        <translation>Saving simulation values</translation>
    </message>
    <message id="LOAD_TEST_STOPPED_NOTIFICATION">
        <source>LOAD_TEST_STOPPED_NOTIFICATION</source>
        <translation>Load test stopped</translation>
    </message>
    <message id="LOAD_TEST_STOP_FAILED_NOTIFICATION">
        <source>LOAD_TEST_STOP_FAILED_NOTIFICATION</source>
        <translation>The load test could not be stopped</translation>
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
        <translation>Configure Modulating Burners</translation>
    </message>
    <message id="P_BAR">
        <source>P_BAR</source>
        <translation>P (bar)</translation>
    </message>
    <message id="SETTINGS">
        <source>SETTINGS</source>
        <translation>Settings</translation>
    </message>
    <message id="SETTINGS_REVERTED_SUCCESFULL_NOTIFICATION">
        <source>SETTINGS_REVERTED_SUCCESFULL_NOTIFICATION</source>
        <translation>Settings reverted</translation>
    </message>
    <message id="SETTINGS_STORED_SUCCESFULL_NOTIFICATION">
        <source>SETTINGS_STORED_SUCCESFULL_NOTIFICATION</source>
        <translation>Settings stored</translation>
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
        <translation>Abort water filling</translation>
    </message>
    <message id="WATER_FILLING_ABORT_BEFORE_FINISHED_CONFIRMATION">
        <source>WATER_FILLING_ABORT_BEFORE_FINISHED_CONFIRMATION</source>
        <translation>Water filling not finished yet. Abort water filling?</translation>
    </message>
    <message id="WATER_FILLING_CONTINUE">
        <source>WATER_FILLING_CONTINUE</source>
        <translation>Continue water filling</translation>
    </message>
    <message id="WATER_FILLING_LEAVE_SCREEN">
        <source>WATER_FILLING_LEAVE_SCREEN</source>
        <translation>Leave water filling screen</translation>
    </message>
    <message id="WATER_FILLING_LEAVE_WHILE_FILLING_CONFIRMATION">
        <source>WATER_FILLING_LEAVE_WHILE_FILLING_CONFIRMATION</source>
        <translation>Water filling will continue when leaving screen. Leave the water filling screen?</translation>
    </message>
    <message id="WATER_FILLING_STAY_IN_SCREEN">
        <source>WATER_FILLING_STAY_IN_SCREEN</source>
        <translation>Stay in water filling screen</translation>
    </message>
    <!-- The zone tiles of the home screen. -->
    <message id="ROOM_TEMP">
        <source>ROOM_TEMP</source>
        <translation>Room temperature</translation>
    </message>
    <message id="FLOW_TEMP">
        <source>FLOW_TEMP</source>
        <translation>Flow temperature</translation>
    </message>
    <message id="HOLIDAY">
        <source>HOLIDAY</source>
        <translation>Holiday</translation>
    </message>
    <message id="OPENTHERM_CONTROLLED">
        <source>OPENTHERM_CONTROLLED</source>
        <translation>Controlled by OpenTherm</translation>
    </message>
    <message id="STANDBY">
        <source>STANDBY</source>
        <translation>Standby</translation>
    </message>
    <!-- Installer actions: bus auto detection and the energy counters -->
    <message id="RESET_CAN_LOCAL_BUS_AUTODETECT_TITLE">
        <source>Local bus auto detection</source>
        <translation>Local bus auto detection</translation>
    </message>
    <message id="LOCAL_BUS_AUTO_DETECT_DESCRIPTION">
        <source>Detect all devices on the local bus again?</source>
        <translation>Detect all devices on the local bus again?</translation>
    </message>
    <message id="AUTO_DETECT_PERFORMING_NOTIFICATION">
        <source>Auto detection is running</source>
        <translation>Auto detection is running</translation>
    </message>
    <message id="AUTO_DETECT_PERFORMED_NOTIFICATION">
        <source>Auto detection performed</source>
        <translation>Auto detection performed</translation>
    </message>
    <message id="AUTO_DETECT_COULD_NOT_BE_EXECUTED_NOTIFICATION">
        <source>Auto detection could not be executed</source>
        <translation>Auto detection could not be executed</translation>
    </message>
    <message id="ENERGY_COUNTERS_RESET_FAILED_NOTIFICATION">
        <source>Resetting the energy counters failed</source>
        <translation>Resetting the energy counters failed</translation>
    </message>
    <message id="ENERGY_COUNTERS_RESET_SUCCESFULL_NOTIFICATION">
        <source>Energy counters reset</source>
        <translation>Energy counters reset</translation>
    </message>
    <!-- Installer actions: the commissioning settings -->
    <message id="COMMISSIONING_SETTINGS_SAVE_TITLE">
        <source>Save commissioning settings</source>
        <translation>Save commissioning settings</translation>
    </message>
    <message id="SETTINGS_SAVED_NOTIFICATION">
        <source>Save the current settings as the commissioning settings?</source>
        <translation>Save the current settings as the commissioning settings?</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_SAVED_NOTIFICATION">
        <source>Commissioning settings saved</source>
        <translation>Commissioning settings saved</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_SAVE_FAILED_NOTIFICATION">
        <source>Saving the commissioning settings failed</source>
        <translation>Saving the commissioning settings failed</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_REVERT_TO_TITLE">
        <source>Revert to commissioning settings</source>
        <translation>Revert to commissioning settings</translation>
    </message>
    <message id="SETTINGS_OVERWRITE_DESCRIPTION">
        <source>The current settings will be overwritten. Continue?</source>
        <translation>The current settings will be overwritten. Continue?</translation>
    </message>
    <message id="COMMISSIONG_SETTINGS_RESETTING_NOTIFICATION">
        <source>Restoring the commissioning settings</source>
        <translation>Restoring the commissioning settings</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_LOADED_NOTIFICATION">
        <source>Commissioning settings restored</source>
        <translation>Commissioning settings restored</translation>
    </message>
    <message id="COMMISSIONING_SETTINGS_FAILED_TO_LOAD_NOTIFICATION">
        <source>Restoring the commissioning settings failed</source>
        <translation>Restoring the commissioning settings failed</translation>
    </message>
    <message id="DEVICE_UNKNOWN">
        <source>Unknown device:</source>
        <translation>Unknown device:</translation>
    </message>
    <message id="DEVICE_MISSING">
        <source>Missing device:</source>
        <translation>Missing device:</translation>
    </message>
    <!-- Installer actions: the factory reset -->
    <message id="FACTORY_RESET_TO_DEFAULTS_TITLE">
        <source>Reset to factory defaults</source>
        <translation>Reset to factory defaults</translation>
    </message>
    <message id="FACTORY_RESET_PERFORMING_NOTIFICATION">
        <source>Factory reset is running</source>
        <translation>Factory reset is running</translation>
    </message>
    <message id="FACTORY_RESET_COMPLETED_NOTIFICATION">
        <source>Factory reset done, restarting</source>
        <translation>Factory reset done, restarting</translation>
    </message>
    <message id="FACTORY_RESET_RESTART_FAILED_NOTIFICATION">
        <source>The restart could not start</source>
        <translation>The restart could not start</translation>
    </message>
    <message id="FACTORY_RESET_NOT_ACCEPTED_NOTIFICATION">
        <source>These appliances refused the factory reset or did not answer: %1. The unit does not restart.</source>
        <translation>These appliances refused the factory reset or did not answer: %1. The unit does not restart.</translation>
    </message>
    <message id="FACTORY_RESET_NO_DEVICES_NOTIFICATION">
        <source>No appliance was found to reset. The unit does not restart.</source>
        <translation>No appliance was found to reset. The unit does not restart.</translation>
    </message>
    <message id="DEVICE_NUMBERED_NAME">
        <source>Device %1</source>
        <translation>Device %1</translation>
    </message>
    <!-- Firmware update -->
    <message id="FIRMWARE_UPDATE_AVAILABLE_FILES_HEADER">
        <source>Available files</source>
        <translation>Available files</translation>
    </message>
    <message id="FIRMWARE_UPDATE_CURRENT_VERSION_DESCRIPTION">
        <source>Current version</source>
        <translation>Current version</translation>
    </message>
    <message id="FIRMWARE_UPDATE_VERSION_UNKNOWN">
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message id="FIRMWARE_UPDATE_OBD_GENERATION_DATE_DESCRIPTION">
        <source>Dictionary date: </source>
        <translation>Dictionary date: </translation>
    </message>
    <message id="LOGFILES_COPYING_NOTIFICATION">
        <source>Copying the log files</source>
        <translation>Copying the log files</translation>
    </message>
    <message id="LOGFILES_COPIED_NOTIFICATION">
        <source>Log files copied</source>
        <translation>Log files copied</translation>
    </message>
    <message id="LOGFILES_COPY_FAILED_NOTIFICATION">
        <source>Copying the log files failed</source>
        <translation>Copying the log files failed</translation>
    </message>
    <message id="UPDATE_PLEASE_WAIT">
        <source>Updating, please wait</source>
        <translation>Updating, please wait</translation>
    </message>
    <message id="UPDATE_TO">
        <source>Update to </source>
        <translation>Update to </translation>
    </message>
    <message id="UPDATE_FAILED">
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message id="CALCULATING">
        <source>Calculating</source>
        <translation>Calculating</translation>
    </message>
    <message id="OUTSIDE_TEMP">
        <source>OUTSIDE_TEMP</source>
        <translation>Outdoor temperature</translation>
    </message>
    <message id="UNTIL">
        <source>UNTIL</source>
        <translation>Until </translation>
    </message>
    <message id="PRESSURE_CURRENT">
        <source>PRESSURE_CURRENT</source>
        <translation>Current pressure</translation>
    </message>
    <message id="PRESSURE_WATER">
        <source>PRESSURE_WATER</source>
        <translation>Water pressure</translation>
    </message>
    <message id="PRESSURE_WATER_LOW">
        <source>PRESSURE_WATER_LOW</source>
        <translation>Water pressure low</translation>
    </message>
    <!-- The deaeration wizard: landing, wait and progress -->
    <message id="BOILER_DEAERATION_INSTRUCTION_TITLE">
        <source>Deaeration: preparation</source>
        <translation>Deaeration: preparation</translation>
    </message>
    <message id="DEAERATION_START_CANCEL_HINTTEXT">
        <source>Hold %1 to start, %2 to cancel</source>
        <translation>Hold %1 to start, %2 to cancel</translation>
    </message>
    <message id="DEAERATION_CHECK_TASK_DESCRIPTION">
        <source>Before starting, check:</source>
        <translation>Before starting, check:</translation>
    </message>
    <message id="DEAERATION_CHECK_AIR_PURGE_VALVE_TASK_DESCRIPTION">
        <source>The automatic air vent is open</source>
        <translation>The automatic air vent is open</translation>
    </message>
    <message id="DEAERATION_CHECK_TAP_OPEN_TASK_DESCRIPTION">
        <source>The water taps and radiator valves are open</source>
        <translation>The water taps and radiator valves are open</translation>
    </message>
    <message id="DEAERATION_DURATION_INFOTEXT">
        <source>Deaeration takes about 10 minutes</source>
        <translation>Deaeration takes about 10 minutes</translation>
    </message>
    <message id="DEAERATION_COULD_NOT_BE_STARTED">
        <source>Deaeration could not be started</source>
        <translation>Deaeration could not be started</translation>
    </message>
    <message id="WAIT_SCREEN_WAIT_TEXT">
        <source>Please wait</source>
        <translation>Please wait</translation>
    </message>
    <message id="DE-EARATION_PROGRESS_TITLE">
        <source>Deaeration running</source>
        <translation>Deaeration running</translation>
    </message>
    <message id="DEAERATION_IN_PROGRESS_ABORT_HINTTEXT">
        <source>Deaeration in progress, %1 to abort</source>
        <translation>Deaeration in progress, %1 to abort</translation>
    </message>
    <message id="DEAERATION_IN_PROGRESS_DISMISS_HINTTEXT">
        <source>Deaeration in progress, %1 to hide</source>
        <translation>Deaeration in progress, %1 to hide</translation>
    </message>
    <message id="DEAERATION_IN_PROGRESS_HINTTEXT">
        <source>Deaeration in progress</source>
        <translation>Deaeration in progress</translation>
    </message>
    <message id="DEAERATION_ABORT_CONFORMATION_HINTTEXT">
        <source>Abort the deaeration?</source>
        <translation>Abort the deaeration?</translation>
    </message>
    <message id="DEAERATION_ABORT_FAILED">
        <source>Deaeration could not be aborted</source>
        <translation>Deaeration could not be aborted</translation>
    </message>
    <message id="DEAERATION_DISMISS_FAILED">
        <source>The deaeration screen could not be closed</source>
        <translation>The deaeration screen could not be closed</translation>
    </message>
    <message id="DATE_TIME_SET_TITLE">
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message id="DATE_TIME_SET_DESCRIPTION">
        <source>Set the date and time of the unit.</source>
        <translation>Set the date and time of the unit.</translation>
    </message>
    <message id="DATE_TIME_UPDATED_NOTIFICATION">
        <source>Date and time updated</source>
        <translation>Date and time updated</translation>
    </message>
    <message id="DATE_TIME_UPDATE_FAILED_NOTIFICATION">
        <source>The date and time could not be set</source>
        <translation>The date and time could not be set</translation>
    </message>
    <message id="DST_TITLE">
        <source>Daylight saving</source>
        <translation>Daylight saving</translation>
    </message>
    <message id="DST_CONFIGURE_TITLE">
        <source>Daylight saving</source>
        <translation>Daylight saving</translation>
    </message>
    <message id="DST_CONFIGURE_DESCRIPTION">
        <source>Switch automatic daylight saving time on or off.</source>
        <translation>Switch automatic daylight saving time on or off.</translation>
    </message>
    <message id="DST_WRITE_FAILED_NOTIFICATION">
        <source>The daylight saving setting could not be saved. It applies until the unit restarts.</source>
        <translation>The daylight saving setting could not be saved. It applies until the unit restarts.</translation>
    </message>
    <message id="LOCALE_SELECT_TITLE">
        <source>Country and language</source>
        <translation>Country and language</translation>
    </message>
    <message id="LOCALE_SELECT_DESCRIPTION">
        <source>Choose the country and the language of the unit.</source>
        <translation>Choose the country and the language of the unit.</translation>
    </message>
    <message id="LOCALE_WRITING_NOTIFICATION">
        <source>Saving country and language...</source>
        <translation>Saving country and language...</translation>
    </message>
    <message id="LOCALE_WRITTEN_NOTIFICATION">
        <source>Country and language saved</source>
        <translation>Country and language saved</translation>
    </message>
    <message id="LOCALE_WRITE_FAILED_NOTIFICATION">
        <source>Country and language could not be saved. They apply until the unit restarts.</source>
        <translation>Country and language could not be saved. They apply until the unit restarts.</translation>
    </message>
    <message id="COUNTRY_SELECT">
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message id="LANGUAGE_SELECT">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="BRIGHTNESS_CONFIGURE_TITLE">
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message id="BRIGHTNESS_CONFIGURE_DESCRIPTION">
        <source>Maximum brightness of the display.</source>
        <translation>Maximum brightness of the display.</translation>
    </message>
    <message id="BRIGHTNESS_WRITE_FAILED_NOTIFICATION">
        <source>The brightness could not be saved. It applies until the unit restarts.</source>
        <translation>The brightness could not be saved. It applies until the unit restarts.</translation>
    </message>
    <message id="CLICK_SOUND_TITLE">
        <source>Click sound</source>
        <translation>Click sound</translation>
    </message>
    <message id="CLICK_SOUND_CONFIGURE_DESCRIPTION">
        <source>Switch the click sound of the dial on or off.</source>
        <translation>Switch the click sound of the dial on or off.</translation>
    </message>
    <message id="CLICK_SOUND_WRITE_FAILED_NOTIFICATION">
        <source>The click sound setting could not be saved. It applies until the unit restarts.</source>
        <translation>The click sound setting could not be saved. It applies until the unit restarts.</translation>
    </message>
    <message id="ENABLED">
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message id="DISABLED">
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
</context>
</TS>
