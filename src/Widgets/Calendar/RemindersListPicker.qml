import QtQuick
import Tamsel

// Which task list the reminders tile shows; offered once there is a list to choose.
FormPicker {
    RemindersListsModel { id: reminderLists }

    visible: reminderLists.available
    title: qsTr("Reminders list")
    options: [{ text: qsTr("All lists"), value: "" }].concat(
                 reminderLists.lists.map(l => ({ text: l.title, value: l.id })))
    value: CalendarPrefs.remindersListID === undefined ? "" : CalendarPrefs.remindersListID
    onPicked: (id) => CalendarPrefs.remindersListID = (id === "" ? undefined : id)
}
