import QtQuick
import Tamsel

// Which task list the reminders tile shows; offered once there is a list to choose.
// Its texts keep the Widget Options page's translation context, where they were first translated.
FormPicker {
    RemindersListsModel { id: reminderLists }

    visible: reminderLists.available
    title: qsTranslate("WidgetOptionsSettings", "Reminders list")
    options: [{ text: qsTranslate("WidgetOptionsSettings", "All lists"), value: "" }].concat(
                 reminderLists.lists.map(l => ({ text: l.title, value: l.id })))
    value: CalendarPrefs.remindersListID === undefined ? "" : CalendarPrefs.remindersListID
    onPicked: (id) => CalendarPrefs.remindersListID = (id === "" ? undefined : id)
}
