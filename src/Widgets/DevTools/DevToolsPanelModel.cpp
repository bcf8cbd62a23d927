/*
 * Holds the state behind a picker of small text tools and works out the chosen tool's result on
 * demand. Setters drop unchanged values, store the new one and emit their own signal; the signals
 * that bear on the result are chained to outputChanged, so a bound view reads output() again. UUID
 * and password are made once and kept until asked for anew, while the other results are computed
 * from the shared input at each read. The tool number is the link between the enumeration, the
 * stored names and the titles, so all three must keep one order.
 */
#include "Widgets/DevTools/DevToolsPanelModel.h"

#include "Platform/ClipboardWriter.h"
#include "Platform/UserDefaults.h"
#include "Widgets/DevTools/DevTools.h"

namespace {

const QString kTool = QStringLiteral("devTool");

// Stored names, in the order of the enumeration.
const char *const toolNames[] = {"uuid", "password", "base64", "hash", "json", "timestamp"};

} // namespace

DevToolsPanelModel::DevToolsPanelModel(QObject *parent)
    : DevToolsPanelModel(Options{}, parent)
{
}

DevToolsPanelModel::DevToolsPanelModel(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_tool(this, &DevToolsPanelModel::toolChanged,
             m_options.defaults ? *m_options.defaults : UserDefaults::standard(), kTool, Uuid)
{
    // output() calls the clock without a check, so an empty one is replaced before anyone can
    // read.
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentDateTimeUtc(); };
    m_uuid = DevTools::newUuid();
    // Length and symbols are left out because changing either makes a new password, and
    // passwordChanged already leads to outputChanged.
    for (auto signal : {&DevToolsPanelModel::toolChanged, &DevToolsPanelModel::inputChanged,
                        &DevToolsPanelModel::decodeChanged, &DevToolsPanelModel::uuidChanged,
                        &DevToolsPanelModel::passwordChanged})
        connect(this, signal, this, &DevToolsPanelModel::outputChanged);
}

std::optional<int> DevToolsPanelModel::ToolCodec::read(UserDefaults &d, const QString &key)
{
    const auto stored = d.string(key);
    // A missing or unknown name ends as nullopt. The loop runs to Timestamp, so a tool added after
    // it needs a new bound here and in setTool().
    for (int i = 0; stored && i <= Timestamp; ++i) {
        if (*stored == QLatin1String(toolNames[i]))
            return i;
    }
    return std::nullopt;
}

QVariant DevToolsPanelModel::ToolCodec::write(int tool)
{
    return toolName(Tool(tool));
}

QString DevToolsPanelModel::toolName(Tool tool)
{
    return QString::fromLatin1(toolNames[tool]);
}

QStringList DevToolsPanelModel::toolTitles() const
{
    // A title's position is the tool number it stands for.
    return {QStringLiteral("UUID"), tr("Password"), QStringLiteral("Base64"), QStringLiteral("SHA-256"),
            QStringLiteral("JSON"), tr("Unix time")};
}

void DevToolsPanelModel::setTool(int tool)
{
    // The number later indexes toolNames when it is stored, so one outside the enumeration must
    // stop here.
    if (tool < Uuid || tool > Timestamp || tool == m_tool.get())
        return;
    m_tool.set(tool);
}

void DevToolsPanelModel::setInput(const QString &input)
{
    if (input == m_input)
        return;
    m_input = input;
    emit inputChanged();
}

void DevToolsPanelModel::setDecode(bool decode)
{
    if (decode == m_decode)
        return;
    m_decode = decode;
    emit decodeChanged();
}

void DevToolsPanelModel::setLength(int length)
{
    // Clamped before the comparison: 100 becomes 64, and if the length is 64 already, the password
    // stays as it is.
    length = std::clamp(length, minLength, maxLength);
    if (length == m_length)
        return;
    m_length = length;
    emit lengthChanged();
    newPassword();
}

void DevToolsPanelModel::setSymbols(bool symbols)
{
    if (symbols == m_symbols)
        return;
    m_symbols = symbols;
    emit symbolsChanged();
    newPassword();
}

void DevToolsPanelModel::newUuid()
{
    m_uuid = DevTools::newUuid();
    emit uuidChanged();
}

void DevToolsPanelModel::newPassword()
{
    m_password = DevTools::password(m_length, m_symbols);
    emit passwordChanged();
}

void DevToolsPanelModel::appeared()
{
    // A password made earlier is kept, so appearing again does not replace it.
    if (m_password.isEmpty())
        newPassword();
}

QString DevToolsPanelModel::output() const
{
    switch (Tool(m_tool.get())) {
    case Uuid:
        return m_uuid;
    case Password:
        return m_password;
    case Base64:
        if (!m_decode)
            return DevTools::base64Encode(m_input);
        if (const auto text = DevTools::base64Decode(m_input))
            return *text;
        // Failed decoding of an empty input shows nothing instead of an error.
        return m_input.isEmpty() ? QString() : tr("Not valid Base64");
    case Hash:
        return DevTools::sha256Hex(m_input);
    case Json:
        if (m_input.isEmpty())
            return {};
        if (const auto text = DevTools::formatJson(m_input))
            return *text;
        return tr("Not valid JSON");
    case Timestamp:
        // The clock is read at each call, so copy() can put a later time on the clipboard than the
        // one last shown.
        return DevTools::timestampOutput(m_input, m_options.now(), m_options.locale, m_options.zone);
    }
    return {};
}

void DevToolsPanelModel::copy()
{
    ClipboardWriter::shared().setText(output());
}
