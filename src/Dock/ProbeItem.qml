import QtQuick
Item { property int answer: 42 }
