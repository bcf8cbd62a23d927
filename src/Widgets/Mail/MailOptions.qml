import QtQuick
import QtQuick.Layouts
import Tamsel

// Which mail store the unread count reads.
// Its texts keep the Widget Options page's translation context, where they were first translated.
FormSection {
    title: qsTranslate("WidgetOptionsSettings", "Mail")

    FormPicker {
        title: qsTranslate("WidgetOptionsSettings", "Count unread mail in")
        options: MailPrefs.sourceChoices
        value: MailPrefs.mailSource === undefined ? -1 : MailPrefs.mailSource
        onPicked: (v) => MailPrefs.mailSource = (v < 0 ? undefined : v)
    }
    FormNote {
        Layout.topMargin: 6
        text: qsTranslate("WidgetOptionsSettings", "Evolution and Thunderbird count as open while they run; Thunderbird's own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.")
    }
}
