import QtQuick
import Tamsel

// The system report of the system and chart tiles' popover: chip and cores, per-core load,
// graphics, memory, disk, network, battery and the busiest processes. It samples only while
// it is open.
Item {
    id: panel
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    implicitWidth: 340
    implicitHeight: column.implicitHeight + 32

    SystemDetailMonitor { id: monitor }
    Component.onCompleted: monitor.start()
    Component.onDestruction: monitor.stop()

    Column {
        id: column
        x: 16
        y: 16
        width: panel.width - 32
        spacing: 14

        Column {
            width: parent.width
            spacing: 2
            Text {
                width: parent.width
                text: monitor.chipName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: panel.primary
                font.pixelSize: WidgetEnvironment.Title
                font.weight: Font.DemiBold
            }
            Text {
                text: monitor.coreSummary
                textFormat: Text.PlainText
                color: panel.secondary
                font.pixelSize: WidgetEnvironment.Footnote
            }
        }

        DetailSection {
            width: parent.width
            title: qsTr("CPU")
            value: SystemFormats.percent(monitor.cpuTotal)
            CoreBars {
                width: parent.width
                loads: monitor.coreLoads
            }
            Text {
                //: %1 is the load average, a number; %2 the time since start-up, such as “3 days”.
                text: qsTr("Load %1 · Up %2").arg(monitor.loadAverage).arg(monitor.uptime)
                textFormat: Text.PlainText
                color: panel.secondary
                font.pixelSize: WidgetEnvironment.Footnote
            }
        }

        DetailSection {
            width: parent.width
            title: qsTr("GPU")
            value: monitor.hasGpuUtilization ? SystemFormats.percent(monitor.gpuUtilization) : "—"
            UsageBar {
                width: parent.width
                value: monitor.hasGpuUtilization ? monitor.gpuUtilization : 0
                tint: AppColors.purple
            }
            Text {
                visible: monitor.hasGpuSummary
                text: monitor.gpuSummary
                textFormat: Text.PlainText
                color: panel.secondary
                font.pixelSize: WidgetEnvironment.Footnote
            }
        }

        DetailSection {
            width: parent.width
            title: qsTr("Memory")
            //: %1 is the memory in use, %2 the total, such as “8 GB”.
            value: qsTr("%1 of %2").arg(SystemFormats.memoryBytes(monitor.memoryUsed)).arg(SystemFormats.memoryBytes(monitor.totalMemory))
            UsageBar {
                width: parent.width
                value: monitor.memoryUsed / Math.max(monitor.totalMemory, 1)
                tint: monitor.pressureColor
            }
            Row {
                spacing: 14
                MiniStat { label: qsTr("Kernel"); value: SystemFormats.memoryBytes(monitor.memoryWired) }
                MiniStat { label: qsTr("zswap/zram"); value: SystemFormats.memoryBytes(monitor.memoryCompressed) }
                MiniStat { label: qsTr("Swap"); value: SystemFormats.memoryBytes(monitor.swapUsed) }
                MiniStat { label: qsTr("Pressure"); value: monitor.pressureLabel }
            }
        }

        DetailSection {
            width: parent.width
            title: qsTr("Disk")
            //: %1 is the free disk space, %2 the disk's size, such as “512 GB”.
            value: qsTr("%1 free of %2").arg(SystemFormats.memoryBytes(monitor.diskFree)).arg(SystemFormats.memoryBytes(monitor.diskTotal))
            UsageBar {
                width: parent.width
                value: monitor.diskTotal > 0 ? 1 - monitor.diskFree / monitor.diskTotal : 0
                tint: AppColors.blue
            }
        }

        DetailSection {
            width: parent.width
            title: qsTr("Network")
            Row {
                spacing: 18
                Repeater {
                    model: [
                        { symbol: "arrow.down", rate: monitor.downloadRate },
                        { symbol: "arrow.up", rate: monitor.uploadRate }
                    ]
                    Row {
                        required property var modelData
                        spacing: 4
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: parent.modelData.symbol
                            size: 12
                            color: panel.primary
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: SystemFormats.rate(parent.modelData.rate)
                            textFormat: Text.PlainText
                            color: panel.primary
                            font.pixelSize: WidgetEnvironment.Body
                            font.weight: Font.Medium
                        }
                    }
                }
            }
        }

        DetailSection {
            width: parent.width
            visible: SystemMonitor.hasBattery
            title: qsTr("Battery")
            value: SystemMonitor.battery + "%"
            Text {
                textFormat: Text.PlainText
                text: (SystemMonitor.isCharging ? qsTr("Charging") : qsTr("On battery"))
                      + (monitor.hasBatteryCycles ? " · " + qsTr("%n cycles", "", monitor.batteryCycles) : "")
                color: panel.secondary
                font.pixelSize: WidgetEnvironment.Footnote
            }
        }

        DetailSection {
            width: parent.width
            title: qsTr("Top processes")
            value: qsTr("CPU · Memory")
            Text {
                visible: monitor.topProcesses.length === 0
                text: qsTr("Measuring…")
                color: panel.secondary
                font.pixelSize: WidgetEnvironment.Footnote
            }
            Repeater {
                model: monitor.topProcesses
                Item {
                    required property var modelData
                    width: parent.width
                    height: name.height
                    Text {
                        id: name
                        anchors.left: parent.left
                        anchors.right: cpu.left
                        anchors.rightMargin: 8
                        text: parent.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: panel.primary
                        font.pixelSize: WidgetEnvironment.Footnote
                    }
                    Text {
                        id: cpu
                        anchors.right: memory.left
                        width: 44
                        horizontalAlignment: Text.AlignRight
                        text: parent.modelData.cpu
                        textFormat: Text.PlainText
                        color: panel.primary
                        font.pixelSize: WidgetEnvironment.Footnote
                    }
                    Text {
                        id: memory
                        anchors.right: parent.right
                        width: 70
                        horizontalAlignment: Text.AlignRight
                        text: parent.modelData.memory
                        textFormat: Text.PlainText
                        color: panel.secondary
                        font.pixelSize: WidgetEnvironment.Footnote
                    }
                }
            }
        }

        Text {
            text: qsTr("Open System Monitor")
            color: AppColors.action
            font.pixelSize: WidgetEnvironment.Body
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: monitor.openSystemMonitor()
            }
        }
    }
}
