pragma Singleton
import QtQuick 2.5

// The colours, fonts and sizes of every screen, in one place. Pages and the
// shared components read them from here, never from the entry screen.
QtObject {
    // The unit's display.
    readonly property int screenWidth: 480
    readonly property int screenHeight: 272

    // Pages and menus.
    readonly property color backgroundColor: "#0e161d"
    readonly property color secondaryColor: "#24323f"
    readonly property color defaultColor: "#ffffff"
    // Dark enough that every text colour of a row below stays readable on
    // it (at least 4.5 : 1).
    readonly property color menuRowHighlightColor: "#18568a"
    readonly property color normalTextColor: "#ffffff"
    // Every row of every list, and the margin from the page's edge to a
    // row's first text or icon (between the parts of a row as well).
    readonly property int menuRowHeight: 40
    readonly property int rowMargin: 12
    // A list shows whole rows; the next one may peek in this far, which is
    // less than a row's text lies below its top.
    readonly property int rowPeek: 6
    readonly property int menuTextSize: 18
    // No text is drawn smaller; a long text wraps at a word, or shrinks no
    // further than this.
    readonly property int minimumTextSize: 12
    readonly property int mainScreenBarrelTextSize: 28
    readonly property int pageTextSize: 20
    readonly property string defaultFont: "DejaVu Sans"

    // Shared sizes.
    readonly property int margin: 8
    readonly property int iconSize: 24

    // Lists: rows, their values, the highlight and the section separators.
    // On the highlighted row the value and the read-only value each go one
    // step brighter.
    readonly property color valueTextColor: "#bcd3e6"
    readonly property color readOnlyTextColor: "#8fa1b1"
    readonly property color highlightedTextColor: "#ffffff"
    readonly property color highlightedValueTextColor: "#ffffff"
    readonly property color highlightedReadOnlyTextColor: "#bcd3e6"
    // The check mark of a chosen entry stands in a column of its own.
    readonly property int checkMarkWidth: 20
    readonly property color sectionSeparatorColor: "#5a6b7a"
    readonly property int sectionSeparatorHeight: 2
    readonly property int menuValueTextSize: 16
    readonly property int menuRowIconSize: 24
    readonly property real hiddenRowOpacity: 0.5
    // The entry screen's dial knob stands this far over the right edge of
    // the page; rows keep their right end clear of it.
    readonly property int dialClearance: 12

    // Editor pages: the wheels (BarrelView) and the value lists. The current
    // entry's text is 1.5 times the barrel text size.
    readonly property color activeMenuTextColor: "#ffffff"
    readonly property color inactiveMenuTextColor: "#8fa1b1"
    readonly property color centreLineColor: "#5a6b7a"
    readonly property int centreLineHeight: 2
    readonly property int barrelRadius: 5
    readonly property int barrelAnimationMs: 300
    readonly property int barrelSpacing: 5
    readonly property int signBarrelWidth: 40
    readonly property int digitBarrelWidth: 30
    readonly property int barrelPointWidth: 5
    readonly property int barrelUnitWidth: 30
    // The datapoint search: its character barrels, the one in focus
    // underlaid, and the switch between barrels and result list.
    readonly property int searchBarrelWidth: 40
    readonly property color searchBarrelFocusColor: "#24323f"
    readonly property int searchSwitchMs: 200
    readonly property int iconSmallHeight: 30
    // Time and date barrels.
    readonly property int yearBarrelWidth: 80
    readonly property int timeBarrelWidth: 40
    readonly property int timeBarrelSpacing: 20
    readonly property int dateTimeGap: 10
    // The headings over the wheels are small and the date's wheels' rows a
    // little lower than a menu's, so that two whole rows stand above the
    // centre row under the headings, and two below it.
    readonly property real barrelHeadingScale: 2 / 3
    // The time of day's two wheels leave room for headings a little larger.
    readonly property real timeOfDayHeadingScale: 0.8
    readonly property int dateBarrelRowHeight: 36
    // The dial keyboard.
    readonly property int keyWidth: 55
    readonly property int keyHeight: 25
    readonly property int keyRadius: 4
    readonly property int keyBorder: 1
    readonly property int functionKeyBorder: 3
    readonly property int keyTextSize: 14
    readonly property int cursorBlinkMs: 500
    // The installer overview: the unit's name and value in columns, a
    // heading over each device's rows.
    readonly property int overviewNameWidth: 240
    readonly property int overviewValueWidth: 110
    // The carousel of icons above a list ("MultipleIconListViews"): three
    // whole entries side by side, a name on up to three lines.
    readonly property int carouselHeight: 78
    readonly property int carouselEntries: 3
    readonly property int carouselNameLines: 3
    readonly property int carouselIconSize: 30
    readonly property int carouselTextSize: 12

    // The hint box above a list and the description box below it.
    readonly property int hintTextSize: 14
    readonly property int hintMaximumLines: 2
    readonly property int descriptionTextSize: 13
    readonly property int symbolicNameTextSize: 12
    readonly property color hintTextColor: "#d6e2ec"
    readonly property color descriptionColor: "#16212b"

    // A text wider than its box scrolls by this many pixels a second, in
    // steps of this many (20 a second: each step is a frame to draw), its
    // start following this far behind its end, and rests this long at its
    // start.
    readonly property int marqueePixelsPerSecond: 40
    readonly property int marqueeStepPixels: 2
    readonly property int marqueeGap: 40
    readonly property int marqueePauseMs: 1500

    // Confirmations: the dial list of a confirmation page and the overlay
    // that slides in over a progress page.
    readonly property int confirmListWidth: 200
    readonly property int overlaySlideDuration: 200

    // Progress and preparation pages: the bar is this much narrower than the
    // screen; the check list is three menu rows high.
    readonly property int progressBarHeight: 27
    readonly property int progressBarInset: 240
    readonly property int progressDividerWidth: 2
    readonly property color progressTrackColor: "#24323f"
    readonly property color progressFillColor: "#1f6fb2"
    readonly property color progressDividerColor: "#d6e2ec"
    readonly property int checkListRows: 3
    // The bar beside a list that holds more rows than it shows
    // (ScrollIndicator), and the check list's scroll bar.
    readonly property int scrollBarWidth: 4
    readonly property color scrollBarColor: "#8fa1b1"
    readonly property color scrollTrackColor: "#2f4252"
    readonly property color separatorColor: "#5a6b7a"

    // The completion page: the result row with its round check-mark badge.
    readonly property int completionRowHeight: 60
    readonly property int largeIconSize: 40

    // The wait page: a ring with a dot that turns round it endlessly. The
    // ring stands out from the page (4.5 : 1 at least) and the dot from the
    // ring (3 : 1 at least).
    readonly property color waitSpinnerRingColor: "#7d8d9b"
    readonly property color waitSpinnerDotColor: "#ffffff"
    readonly property int waitSpinnerSize: 36
    readonly property int waitSpinnerBorder: 4
    readonly property int waitSpinnerDotSize: 4
    readonly property int waitSpinnerTurnMs: 1500
    readonly property int waitTextSize: 18

    // The status bar.
    readonly property int statusBarHeight: 31
    readonly property int statusBarTextSize: 16
    readonly property color statusBarNoErrorColor: "#00000000"

    // A mark on a coloured badge (the "!" of an error, the "i" of a
    // notice) in black or white, whichever reads better on the badge.
    readonly property color markDarkColor: "#000000"
    readonly property color markLightColor: "#ffffff"
    function markColorOn(background) {
        var c = Qt.lighter(background, 1.0)
        var linear = function (v) {
            return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        }
        var luminance = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
        // Contrast with white against contrast with black.
        return 1.05 / (luminance + 0.05) >= (luminance + 0.05) / 0.05 ? markLightColor : markDarkColor
    }

    // Notifications: information, warning and error.
    readonly property color notificationColor: "#f2f2f2"
    readonly property color notificationTextColor: "#1a1a1a"
    readonly property color informationColor: "#1f6fb2"
    readonly property color warningColor: "#ff7800"
    readonly property color errorColor: "#d0021b"
    // The entry that confirms an action which cannot be undone: its label
    // on the page, and its highlight (white text on it).
    readonly property color destructiveTextColor: "#ff7800"
    readonly property color destructiveColor: "#d0021b"
    readonly property int notificationTextSize: 15
    readonly property int notificationMarkTextSize: 16
    readonly property int notificationMinimumHeight: 40

    // The dial and the push buttons, on the unit and in the demo drawing.
    readonly property color controlColor: "#5a6b7a"
    readonly property color controlLightColor: "#8fa1b1"
    readonly property color controlBorderColor: "#2b3640"
    readonly property int controlTextSize: 14
    readonly property int dialArrowSize: 22

    // The demo drawing of the unit around the screen.
    readonly property color demoBackgroundColor: "#3b4650"
    readonly property color housingColor: "#d8dde2"
    readonly property color housingBorderColor: "#9aa5af"
    readonly property color bezelColor: "#111111"

    // The gauges: the range arcs of a dial, its ticks and labels, its
    // needle, its corners.
    readonly property color gaugeOperationalColor: "green"
    readonly property color gaugeAboveNominalColor: "orange"
    readonly property color gaugeAlarmColor: "red"
    readonly property color gaugeScaleColor: "#d6e2ec"
    readonly property color gaugeNeedleColor: "#ffffff"
    readonly property int gaugeRadius: 20

    // The cascade drawings: producers, their rings, pipes and marks.
    readonly property color producerBodyColor: "#ffffff"
    readonly property color producerShadeColor: "#000000"
    readonly property color producerOutlineColor: "#000000"
    readonly property real producerShadeOpacity: 0.5
    // The ring's track reads 3 : 1 on the producer's white, also under the
    // shade of a cell that stands back.
    readonly property color producerRingColor: "#555555"
    readonly property color producerHousingColor: "#4a4a4a"
    readonly property color producerLabelColor: "#707070"
    readonly property color producerErrorColor: "#ffc800"
    readonly property real producerErrorDimOpacity: 0.4
    readonly property color producerRankColor: "#4a4a4a"
    readonly property color producerPipeTextColor: "lightgrey"
    readonly property color flowPipeColor: "#d21033"
    readonly property color returnPipeColor: "#1C90E7"
    readonly property color pipeTextColor: "#ffffff"
    readonly property color returnPipeTextColor: backgroundColor
    readonly property int producerTextSize: 12
    readonly property int pipeWidth: 4
    readonly property int pipeBoxHeight: 20
    // The cascade overview's panels and its warning mark.
    readonly property color cascadePanelColor: "#4a4a4a"
    readonly property color cascadePanelBorderColor: "#000000"
    readonly property color cascadeLeadingBoxColor: "#707070"
    readonly property color warningRingColor: "#353535"
    readonly property color warningFaceColor: "#ffc800"
    readonly property int cascadeCellWidth: 50
    readonly property int cascadeCellHeight: 140
    readonly property int cascadeCellGap: 5
    // A producer of a small cascade stands in a slot of up to this many
    // cells, so that the row spreads over the page.
    readonly property int cascadeCellSlotMaximum: 3
    readonly property int cascadePanelHeight: 110
    readonly property int cascadeProducerPanelWidth: 125
    readonly property int cascadeHeaderPanelWidth: 194
    readonly property int cascadeIconSize: 20
    // The producer detail page: the drawing at the left, the rows of what
    // the producer reports beside it.
    readonly property int producerDetailDrawingWidth: 170
    readonly property int producerDetailRowHeight: 28

    // The heating curve: its curve and guide lines, and the box behind the
    // highlighted field, whose text is drawn in the page's background colour
    // (white behind the field being edited).
    readonly property color heatingCurveLineColor: "#8fa1b1"
    readonly property color heatingCurveHighlightColor: "#8fa1b1"

    // The schedule page's edit pop-up: its lines and its three boxes.
    readonly property int schedulePopupRowHeight: 27
    readonly property int schedulePopupX: 50
    readonly property int schedulePopupY: 50
    readonly property int schedulePopupWidth: 300
    readonly property int schedulePopupRadius: 8
    readonly property int scheduleTimeBoxWidth: 80
    readonly property int scheduleActivityBoxWidth: 100
    readonly property int scheduleTemperatureBoxWidth: 80
    readonly property color opaqueColor: "#f2f2f2"
    readonly property color opaqueTextColor: "#1a1a1a"
    // The home screen: a grid of tiles (71 pixels, four columns, three rows
    // in view) beside the detail panel of the highlighted tile.
    readonly property int homeTileSize: 71
    readonly property int homeColumns: 4
    readonly property int homeVisibleRows: 3
    readonly property int homeTileIconSize: 30
    readonly property int homeTileTextMargin: 4
    readonly property int homePanelMargin: 8
    readonly property int homePanelSpacing: 4
    readonly property int homeHeaderIconSize: 30
    readonly property int homeStateIconSize: 16
    readonly property int homeDetailIconSize: 24
    readonly property int homeNameTextSize: 14
    readonly property int homeBigValueTextSize: 22
    readonly property int homeSmallTextSize: 12

    // The error popups: the top bar, the body that opens below it, the
    // circle behind the error icon by the error's class, and the gauge of
    // the water-pressure popup.
    readonly property int errorTopBarHeight: 34
    readonly property int errorIconCircleSize: 28
    readonly property real errorBodyScreenRatio: 0.7
    readonly property int errorBodyAnimationMs: 200
    readonly property int errorMarqueeDelayMs: 1000
    readonly property color errorLockingColor: "red"
    readonly property color errorBlockingColor: "#FF7800"
    readonly property color errorOtherColor: "grey"
    readonly property color errorBodyColor: "#24323f"
    readonly property color errorBodyBlinkColor: "red"
    readonly property int errorDescriptionLines: 3
    readonly property int errorTextSize: 15
    readonly property int errorGaugeDiameter: 155
    readonly property int errorGaugeTicks: 10
    // Error history: the badge (coloured by the error's priority as in the
    // popup) and the details that slide in over the list.
    readonly property int errorBadgeSize: 24
    readonly property int errorDetailWidth: 375
    readonly property int errorDetailHeight: 235
    readonly property int errorDateWidth: 56
    readonly property int trendLogRowHeight: 22

    // Output test: the pop-ups over the page.
    readonly property int popupWidth: 320
    readonly property int popupHeight: 150
    readonly property int popupRadius: 8
    readonly property int popupValueTextSize: 24
}
