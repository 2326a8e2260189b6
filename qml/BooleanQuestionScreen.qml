import QtQuick 2.7
import "Modules"

// The yes or no question: the confirmation page with "No" and "Yes". "Yes"
// confirms; "No" runs the model's no action and ends the page like an
// answer, so the screen below gets its confirm re-entry. Back only goes
// back.
ConfirmScreen {
    declineLabel: Helpers.translated("NO", "No")
    declineValue: "No"
    confirmLabel: Helpers.translated("YES", "Yes")
    confirmValue: "Yes"
    declineAnswers: true
}
