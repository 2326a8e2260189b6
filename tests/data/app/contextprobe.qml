import QtQuick 2.5

// Notes, when it is created, the root-context properties the program has
// published by then.
Item {
    width: 480
    height: 272

    property var seen: ({})

    Component.onCompleted: seen = {
        "resourcePath": typeof resourcePath === "undefined" ? "<missing>" : resourcePath,
        "installerModeIcon": typeof installerModeIcon === "undefined" ? "<missing>" : installerModeIcon,
        "installerMode": typeof installerMode === "undefined" ? "<missing>" : installerMode,
        "CalculationHelper": typeof CalculationHelper === "undefined" ? "<missing>" : CalculationHelper,
        "LanguageLoader": typeof LanguageLoader === "undefined" ? "<missing>" : LanguageLoader,
        "applianceState_errorStatus1": typeof applianceState_errorStatus1 === "undefined" ? "<missing>" : applianceState_errorStatus1,
        "screenTitle": typeof screenTitle === "undefined" ? "<missing>" : screenTitle,
        "dataModel": typeof dataModel === "undefined" ? "<missing>" : dataModel,
        "qor": typeof qor === "undefined" ? "<missing>" : qor,
        "childLockActive": typeof childLockActive === "undefined" ? "<missing>" : childLockActive,
        "currentLocalTime": typeof currentLocalTime === "undefined" ? "<missing>" : currentLocalTime,
        "applianceState_serviceRequired": typeof applianceState_serviceRequired === "undefined" ? "<missing>" : applianceState_serviceRequired,
        "statusBarTitle": typeof statusBarTitle === "undefined" ? "<missing>" : statusBarTitle,
        "xelbusNodeIds": typeof xelbusNodeIds === "undefined" ? "<missing>" : xelbusNodeIds,
        "applianceState_parApDhwEnabled": typeof applianceState_parApDhwEnabled === "undefined" ? "<missing>" : applianceState_parApDhwEnabled,
        "applianceState_varFlameOn": typeof applianceState_varFlameOn === "undefined" ? "<missing>" : applianceState_varFlameOn,
        "applianceState_airBleedingActive": typeof applianceState_airBleedingActive === "undefined" ? "<missing>" : applianceState_airBleedingActive,
        "applianceState_kvoCodeErrorActive": typeof applianceState_kvoCodeErrorActive === "undefined" ? "<missing>" : applianceState_kvoCodeErrorActive,
        "applianceState_autoFillingStatus": typeof applianceState_autoFillingStatus === "undefined" ? "<missing>" : applianceState_autoFillingStatus,
        "navigationManager": typeof navigationManager === "undefined" ? "<missing>" : navigationManager,
        "StatusBarModel": typeof StatusBarModel === "undefined" ? "<missing>" : StatusBarModel,
        "ButtonHandler": typeof ButtonHandler === "undefined" ? "<missing>" : ButtonHandler
    }

    function quitApplication() { Qt.quit() }
}
