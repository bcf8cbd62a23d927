import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// A pop-up picker row. `options` is a list of {text, value}; `value` is the current choice
// (a value that matches no option shows no selection). onPicked receives the chosen value.
FormRow {
    id: row
    property var options: []
    property var value
    signal picked(var value)

    ComboBox {
        id: box
        // As wide as the widest choice, which runs far longer in some languages than in others.
        implicitContentWidthPolicy: ComboBox.WidestTextWhenCompleted
        implicitWidth: Math.max(180, implicitContentWidth + 48)
        model: row.options
        textRole: "text"
        valueRole: "value"
        currentIndex: {
            for (let i = 0; i < row.options.length; ++i) {
                if (row.options[i].value === row.value)
                    return i
            }
            return -1
        }
        displayText: currentIndex < 0 ? "" : row.options[currentIndex].text
        onActivated: (index) => row.picked(row.options[index].value)
    }
}
