<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIProviderAPIs</name>
    <message>
        <source>Credits used on this key</source>
        <translation>Mit diesem Schlüssel verbrauchtes Guthaben</translation>
    </message>
    <message>
        <source>of %1 limit</source>
        <extracomment>%1 is an amount of money, such as “$10.00”.</extracomment>
        <translation>von %1 Limit</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Restguthaben</translation>
    </message>
    <message>
        <source>Couldn&apos;t read usage — check the key in Settings → AI Usage</source>
        <translation>Nutzung nicht lesbar – prüfen Sie den Schlüssel unter Einstellungen → KI-Nutzung</translation>
    </message>
    <message>
        <source>Spent this month</source>
        <translation>Diesen Monat ausgegeben</translation>
    </message>
</context>
<context>
    <name>AIUsageDetails</name>
    <message>
        <source>AI Usage</source>
        <translation>KI-Nutzung</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Use Claude Code or Codex on this computer, or add an API key in Settings → AI Usage.</source>
        <translation>Verwenden Sie Claude Code oder Codex auf diesem Rechner oder fügen Sie unter Einstellungen → KI-Nutzung einen API-Schlüssel hinzu.</translation>
    </message>
    <message>
        <source>Claude Code and Codex figures come from their logs on this computer. Claude Code doesn&apos;t record its plan limit, so it shows the tokens in your current 5-hour session. API spending comes from each provider with your own key.</source>
        <translation>Die Zahlen zu Claude Code und Codex stammen aus deren Protokollen auf diesem Rechner. Claude Code speichert sein Tariflimit nicht, daher werden die Tokens Ihrer aktuellen 5-Stunden-Sitzung angezeigt. Die API-Ausgaben liefert jeder Anbieter über Ihren eigenen Schlüssel.</translation>
    </message>
    <message>
        <source>AI Usage Settings…</source>
        <translation>Einstellungen zur KI-Nutzung …</translation>
    </message>
</context>
<context>
    <name>AIUsageSettings</name>
    <message>
        <source>Read automatically</source>
        <translation>Automatisch gelesen</translation>
    </message>
    <message>
        <source>Claude Code — tokens in your current 5-hour session, from its logs on this computer</source>
        <translation>Claude Code – Tokens Ihrer aktuellen 5-Stunden-Sitzung, aus seinen Protokollen auf diesem Rechner</translation>
    </message>
    <message>
        <source>Codex — % of your 5-hour and weekly ChatGPT plan limits, from its logs on this computer</source>
        <translation>Codex – % Ihrer 5-Stunden- und Wochenlimits des ChatGPT-Tarifs, aus seinen Protokollen auf diesem Rechner</translation>
    </message>
    <message>
        <source>Nothing to set up: they appear once you&apos;ve used Claude Code or Codex on this computer. Nothing is sent anywhere.</source>
        <translation>Nichts einzurichten: Sie erscheinen, sobald Sie Claude Code oder Codex auf diesem Rechner verwendet haben. Es wird nichts gesendet.</translation>
    </message>
    <message>
        <source>API spending — with your own keys</source>
        <translation>API-Ausgaben – mit Ihren eigenen Schlüsseln</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Gemini, and the message limits of the ChatGPT and Claude apps, aren&apos;t published through any official channel, so Tamsel can&apos;t show them.</source>
        <translation>Gemini und die Nachrichtenlimits der ChatGPT- und Claude-Apps werden über keinen offiziellen Kanal veröffentlicht, daher kann Tamsel sie nicht anzeigen.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Local model server</source>
        <translation>Lokaler Modellserver</translation>
    </message>
    <message>
        <source>Ask uses a chat server on this computer. Leave the address empty to look where the common local model servers listen by default. The conversation never leaves this computer.</source>
        <translation>„Fragen“ nutzt einen Chat-Server auf diesem Rechner. Lassen Sie die Adresse leer, um dort zu suchen, wo die gängigen lokalen Modellserver standardmäßig lauschen. Die Unterhaltung verlässt diesen Rechner nie.</translation>
    </message>
    <message>
        <source>Only a server on this computer can be used: http://127.0.0.1 or http://localhost with its port.</source>
        <translation>Nur ein Server auf diesem Rechner kann verwendet werden: http://127.0.0.1 oder http://localhost mit seinem Port.</translation>
    </message>
    <message>
        <source>Keys are saved in your keyring and sent only to their own provider, to read your usage. Anthropic and OpenAI need an Admin key, which can read usage and cost reports.</source>
        <translation>Schlüssel werden in Ihrem Schlüsselbund gespeichert und nur an den jeweiligen Anbieter gesendet, um Ihre Nutzung zu lesen. Anthropic und OpenAI benötigen einen Admin-Schlüssel, der Nutzungs- und Kostenberichte lesen kann.</translation>
    </message>
</context>
<context>
    <name>AIUsageSettingsModel</name>
    <message>
        <source>Anthropic Admin key</source>
        <translation>Anthropic-Admin-Schlüssel</translation>
    </message>
    <message>
        <source>OpenAI Admin key</source>
        <translation>OpenAI-Admin-Schlüssel</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>OpenRouter-API-Schlüssel</translation>
    </message>
    <message>
        <source>DeepSeek API key</source>
        <translation>DeepSeek-API-Schlüssel</translation>
    </message>
</context>
<context>
    <name>AIUsageWidget</name>
    <message>
        <source>AI Usage</source>
        <translation>KI-Nutzung</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Nothing to show yet</source>
        <translation>Noch nichts anzuzeigen</translation>
    </message>
    <message>
        <source>Your AI plan limits and API spending — click for details</source>
        <translation>Ihre KI-Tariflimits und API-Ausgaben – klicken für Details</translation>
    </message>
</context>
<context>
    <name>APIKeyField</name>
    <message>
        <source>Get Key</source>
        <translation>Schlüssel holen</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Tamsel</source>
        <translation>Tamsel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Datenquellen</translation>
    </message>
    <message>
        <source>Your desktop, with superpowers.</source>
        <translation>Ihr Desktop, mit Superkräften.</translation>
    </message>
</context>
<context>
    <name>AboutSettingsModel</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: %1 Exchange and CoinGecko · Exchange rates: Frankfurter (European Central Bank) · Translation: Apertium, on this computer.</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Wetter: MET Norway (CC BY 4.0) · Aktien: Finnhub · Krypto: %1 Exchange und CoinGecko · Wechselkurse: Frankfurter (Europäische Zentralbank) · Übersetzung: Apertium, auf diesem Rechner.</translation>
    </message>
</context>
<context>
    <name>AddToParcelForm</name>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Carrier, e.g. BRT, GLS, Poste, Amazon</source>
        <translation>Zusteller, z. B. BRT, GLS, Poste, Amazon</translation>
    </message>
    <message>
        <source>Add to Parcel</source>
        <translation>Zu Parcel hinzufügen</translation>
    </message>
    <message>
        <source>Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.</source>
        <translation>Parcel erlaubt 20 Einträge pro Tag. Die Sendung erscheint in Parcel auf all Ihren Geräten.</translation>
    </message>
    <message>
        <source>ZIP or postal code (this carrier needs it)</source>
        <translation>Postleitzahl (für diesen Zusteller nötig)</translation>
    </message>
</context>
<context>
    <name>AddToParcelFormModel</name>
    <message>
        <source>Carrier: %1</source>
        <extracomment>%1 is a parcel carrier&apos;s name, such as DHL.</extracomment>
        <translation>Zusteller: %1</translation>
    </message>
</context>
<context>
    <name>AddTrackingForm</name>
    <message>
        <source>17TRACK recognizes the carrier from the number.</source>
        <translation>17TRACK erkennt den Zusteller an der Nummer.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>AddTrackingFormModel</name>
    <message>
        <source>Other — find it on 17TRACK</source>
        <translation>Anderer – auf 17TRACK suchen</translation>
    </message>
    <message>
        <source>That number is already in the list.</source>
        <translation>Diese Nummer ist bereits in der Liste.</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Keine Termine</translation>
    </message>
    <message numerus="yes">
        <source>%n more events</source>
        <translation>
            <numerusform>%n weiterer Termin</numerusform>
            <numerusform>%n weitere Termine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgendaTileModel</name>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
</context>
<context>
    <name>AgendaView</name>
    <message>
        <source>Open Calendar App</source>
        <translation>Kalenderprogramm öffnen</translation>
    </message>
</context>
<context>
    <name>AgendaWidget</name>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Heutige Termine</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Heute nichts mehr</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>What&apos;s left today. Click to open your calendar app.</source>
        <translation>Was heute noch ansteht. Klicken, um Ihr Kalenderprogramm zu öffnen.</translation>
    </message>
</context>
<context>
    <name>AirPodsWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>ApertiumTranslator</name>
    <message>
        <source>The translation engine failed.</source>
        <translation>Die Übersetzungssoftware ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No language pair is installed for this target language: %1.</source>
        <extracomment>%1 is a language&apos;s name, as in “English”.</extracomment>
        <translation>Für diese Zielsprache ist kein Sprachpaar installiert: %1.</translation>
    </message>
    <message>
        <source>No language pair %1 → %2 is installed.</source>
        <extracomment>%1 and %2 are language names, as in “English → German”.</extracomment>
        <translation>Kein Sprachpaar %1 → %2 installiert.</translation>
    </message>
    <message>
        <source>The language of the text wasn&apos;t recognized.</source>
        <translation>Die Sprache des Textes wurde nicht erkannt.</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>%1 is not on the bar, so its panel cannot open. Add it to the bar in Settings, under Widgets.</source>
        <extracomment>%1 is a widget&apos;s name, such as Quick Send or Ask</extracomment>
        <translation>Das Widget „%1“ ist nicht in der Leiste, daher kann sein Panel nicht geöffnet werden. Fügen Sie es in den Einstellungen auf der Seite „Widgets“ der Leiste hinzu.</translation>
    </message>
</context>
<context>
    <name>AppIconButton</name>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Remove from Tamsel</source>
        <translation>Aus Tamsel entfernen</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Tamsel is updated together with your system&apos;s packages.</source>
        <translation>Tamsel wird zusammen mit den Paketen Ihres Systems aktualisiert.</translation>
    </message>
    <message>
        <source>Use your system&apos;s software updates to get the latest version.</source>
        <translation>Nutzen Sie die Softwareaktualisierung Ihres Systems, um die neueste Version zu erhalten.</translation>
    </message>
</context>
<context>
    <name>AppUsageTracker</name>
    <message>
        <source>Active %1</source>
        <extracomment>%1 is a duration, such as “2 h 5 min”.</extracomment>
        <translation>Aktiv: %1</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n times</source>
        <translation>
            <numerusform>%n-mal geöffnet</numerusform>
            <numerusform>%n-mal geöffnet</numerusform>
        </translation>
    </message>
    <message>
        <source>Last used %1</source>
        <extracomment>%1 is a relative time, such as “2 days ago”.</extracomment>
        <translation>Zuletzt verwendet: %1</translation>
    </message>
</context>
<context>
    <name>AppVolumes</name>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Color and size</source>
        <translation>Farbe und Größe</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Tint widgets with the accent color</source>
        <translation>Widgets in der Akzentfarbe einfärben</translation>
    </message>
    <message>
        <source>The calendar day, charts, the water glass, gauges and widget icons use your accent color. Gains and losses stay green and red.</source>
        <translation>Kalendertag, Diagramme, Wasserglas, Anzeigen und Widget-Symbole verwenden Ihre Akzentfarbe. Gewinne und Verluste bleiben grün und rot.</translation>
    </message>
    <message>
        <source>Tint the whole bar with the accent color</source>
        <translation>Die ganze Leiste in der Akzentfarbe einfärben</translation>
    </message>
    <message>
        <source>The bar&apos;s background takes your accent color: a deep shade on Dark, a pale one on Light, tinted glass on Glass and Liquid Glass.</source>
        <translation>Der Hintergrund der Leiste nimmt Ihre Akzentfarbe an: ein kräftiger Ton bei „Dunkel“, ein blasser bei „Hell“, getöntes Glas bei „Glas“ und „Flüssigglas“.</translation>
    </message>
    <message>
        <source>When widgets don&apos;t fit</source>
        <translation>Wenn die Widgets nicht passen</translation>
    </message>
    <message>
        <source>The bar gets smaller so every widget fits on the screen.</source>
        <translation>Die Leiste wird kleiner, damit alle Widgets auf den Bildschirm passen.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Resizes the bar&apos;s box; you can also drag its edges</source>
        <translation>Ändert die Größe der Leiste; Sie können auch an ihren Rändern ziehen</translation>
    </message>
    <message>
        <source>At the largest size the bar fills the width of its screen</source>
        <translation>In der größten Stufe füllt die Leiste die Breite ihres Bildschirms</translation>
    </message>
    <message>
        <source>The bar keeps its size; scroll through the extra widgets with the touchpad or mouse wheel. With the position “Free — drag and resize”, the widgets always shrink to fit its box.</source>
        <translation>Die Leiste behält ihre Größe; blättern Sie mit Touchpad oder Mausrad durch die übrigen Widgets. In der Position „Frei – ziehen und Größe ändern“ werden die Widgets immer so verkleinert, dass sie in den Rahmen passen.</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Your most-used apps</source>
        <translation>Ihre meistgenutzten Anwendungen</translation>
    </message>
    <message>
        <source>Based on how often you open each app and how long you use it. Stays on this computer.</source>
        <translation>Danach, wie oft Sie eine Anwendung öffnen und wie lange Sie sie nutzen. Bleibt auf diesem Rechner.</translation>
    </message>
</context>
<context>
    <name>AppsSettings</name>
    <message>
        <source>You can also drop apps onto the widget.</source>
        <translation>Sie können Anwendungen auch auf das Widget ziehen.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Anwendungen hinzufügen …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Suggested — your most-used apps</source>
        <translation>Vorschläge – Ihre meistgenutzten Anwendungen</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Anwendungen (*.desktop)</translation>
    </message>
</context>
<context>
    <name>AppsWidget</name>
    <message>
        <source>Drop apps here</source>
        <translation>Anwendungen hierher ziehen</translation>
    </message>
    <message>
        <source>Add your most-used apps</source>
        <translation>Meistgenutzte Anwendungen hinzufügen</translation>
    </message>
</context>
<context>
    <name>AsciiTable</name>
    <message>
        <source>Click a row to copy the character.</source>
        <translation>Klicken Sie auf eine Zeile, um das Zeichen zu kopieren.</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1 is the character or code that was copied, such as “0x7E”.</extracomment>
        <translation>%1 kopiert</translation>
    </message>
</context>
<context>
    <name>AsciiTableView</name>
    <message>
        <source>ASCII Table</source>
        <translation>ASCII-Tabelle</translation>
    </message>
    <message>
        <source>Control characters</source>
        <translation>Steuerzeichen</translation>
    </message>
    <message>
        <source>Search: tilde, bracket, 7E, 126…</source>
        <translation>Suchen: Tilde, Klammer, 7E, 126 …</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>AsciiWidget</name>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Symbols &amp; codes</source>
        <translation>Zeichen &amp; Codes</translation>
    </message>
    <message>
        <source>Every ASCII character with its decimal, hex, octal and HTML code</source>
        <translation>Jedes ASCII-Zeichen mit Dezimal-, Hex-, Oktal- und HTML-Code</translation>
    </message>
</context>
<context>
    <name>AskAssistant</name>
    <message>
        <source>Ask needs an on-device language model, and none is installed.</source>
        <translation>„Fragen“ braucht ein lokales Sprachmodell, und keines ist installiert.</translation>
    </message>
    <message>
        <source>This computer can&apos;t run the on-device language model.</source>
        <translation>Dieser Rechner kann das lokale Sprachmodell nicht ausführen.</translation>
    </message>
    <message>
        <source>Turn on the on-device language model in its settings to use Ask.</source>
        <translation>Schalten Sie das lokale Sprachmodell in seinen Einstellungen ein, um „Fragen“ zu nutzen.</translation>
    </message>
    <message>
        <source>The on-device language model is still getting ready. Try again in a little while.</source>
        <translation>Das lokale Sprachmodell wird noch vorbereitet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The on-device language model isn&apos;t available right now.</source>
        <translation>Das lokale Sprachmodell ist gerade nicht verfügbar.</translation>
    </message>
    <message>
        <source>Ask isn&apos;t available.</source>
        <translation>„Fragen“ ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Sorry, I couldn&apos;t answer that: %1</source>
        <extracomment>%1 is an error message, a whole sentence.</extracomment>
        <translation>Das konnte ich leider nicht beantworten: %1</translation>
    </message>
</context>
<context>
    <name>AskView</name>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Fragen Sie etwas …</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Neuer Chat</translation>
    </message>
</context>
<context>
    <name>AskWidget</name>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>On-device AI</source>
        <translation>Lokale KI</translation>
    </message>
    <message>
        <source>Ask an on-device AI · nothing leaves this computer</source>
        <translation>Eine lokale KI fragen · nichts verlässt diesen Rechner</translation>
    </message>
</context>
<context>
    <name>AudioDevice</name>
    <message>
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
</context>
<context>
    <name>AudioOutputWidget</name>
    <message>
        <source>Volume of Spotify and your music player, separate from the system volume</source>
        <translation>Lautstärke von Spotify und Ihrem Musikprogramm, getrennt von der Systemlautstärke</translation>
    </message>
    <message>
        <source>Play sound on %1</source>
        <extracomment>%1 is the name of a sound output device, such as “Headphones”.</extracomment>
        <translation>Ton über %1 ausgeben</translation>
    </message>
</context>
<context>
    <name>AudioOutputs</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Kein Soundserver</translation>
    </message>
</context>
<context>
    <name>BarContextMenu</name>
    <message>
        <source>Add Widgets…</source>
        <translation>Widgets hinzufügen …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Hide Tamsel</source>
        <translation>Tamsel ausblenden</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Tamsel beenden</translation>
    </message>
</context>
<context>
    <name>BatteryHealth</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Wartung empfohlen</translation>
    </message>
</context>
<context>
    <name>BatteryHealthModel</name>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n Zyklus</numerusform>
            <numerusform>%n Zyklen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryHealthWidget</name>
    <message>
        <source>No battery in this computer</source>
        <translation>Kein Akku in diesem Rechner</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Akkuzustand</translation>
    </message>
    <message>
        <source>Capacity left compared with a new battery, and charge cycles. Click for power settings.</source>
        <translation>Verbleibende Kapazität gegenüber einem neuen Akku und Ladezyklen. Klicken für die Energieeinstellungen.</translation>
    </message>
</context>
<context>
    <name>BirthdayEditor</name>
    <message>
        <source>Your Year</source>
        <translation>Ihr Jahr</translation>
    </message>
    <message>
        <source>Your year starts on your birthday. Each dot is a week since then.</source>
        <translation>Ihr Jahr beginnt an Ihrem Geburtstag. Jeder Punkt ist eine Woche seitdem.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>BookmarksEditor</name>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>The first 5 appear in the widget.</source>
        <translation>Die ersten 5 erscheinen im Widget.</translation>
    </message>
</context>
<context>
    <name>BookmarksModel</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>BookmarksWidget</name>
    <message>
        <source>Add bookmarks</source>
        <translation>Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Edit bookmarks</source>
        <translation>Lesezeichen bearbeiten</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Today&apos;s events · click for the agenda</source>
        <translation>Heutige Termine · klicken für die Übersicht</translation>
    </message>
</context>
<context>
    <name>CalendarWidgetModel</name>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>No more events</source>
        <translation>Keine weiteren Termine</translation>
    </message>
    <message>
        <source>for today</source>
        <translation>für heute</translation>
    </message>
    <message>
        <source>%1 · in %2 min</source>
        <extracomment>%1 is the event&apos;s start time, %2 a number of minutes until it starts.</extracomment>
        <translation>%1 · in %2 Min.</translation>
    </message>
    <message>
        <source>Now · until %1</source>
        <extracomment>%1 is the time the event ends.</extracomment>
        <translation>Jetzt · bis %1</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Zwischenablage-Verlauf</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Copied text appears here.</source>
        <translation>Kopierter Text erscheint hier.</translation>
    </message>
</context>
<context>
    <name>ClipboardWidget</name>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Noch nichts kopiert</translation>
    </message>
    <message>
        <source>Click to see recent copies · click an item to copy it again</source>
        <translation>Klicken für die letzten Kopien · Eintrag anklicken, um ihn erneut zu kopieren</translation>
    </message>
</context>
<context>
    <name>ColorDetailView</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color format&apos;s name, such as HEX or RGB.</extracomment>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Farbe löschen</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Pick a color anywhere on screen; its hex code is copied</source>
        <translation>Eine Farbe irgendwo auf dem Bildschirm aufnehmen; ihr Hex-Code wird kopiert</translation>
    </message>
    <message>
        <source>Color picking isn&apos;t available on this desktop</source>
        <translation>Farbaufnahme ist auf dieser Arbeitsumgebung nicht verfügbar</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbpipette</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Farbe aufnehmen</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>%1 · click for details</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 · klicken für Details</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Farbe löschen</translation>
    </message>
    <message>
        <source>Delete this color</source>
        <translation>Diese Farbe löschen</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Favorite Contact</source>
        <translation>Lieblingskontakt</translation>
    </message>
    <message>
        <source>Tamsel can&apos;t read your contacts. Add them to your desktop&apos;s address book (Contacts), or put vCard files in ~/.local/share/contacts.</source>
        <translation>Tamsel kann Ihre Kontakte nicht lesen. Fügen Sie sie dem Adressbuch Ihrer Arbeitsumgebung (Kontakte) hinzu oder legen Sie vCard-Dateien in ~/.local/share/contacts ab.</translation>
    </message>
    <message>
        <source>Name, phone or email</source>
        <translation>Name, Telefon oder E-Mail</translation>
    </message>
</context>
<context>
    <name>ContactWidget</name>
    <message>
        <source>Call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Call: %1”.</extracomment>
        <translation>%1 anrufen</translation>
    </message>
    <message>
        <source>Video call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Video call: %1”.</extracomment>
        <translation>Videoanruf an %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Message: %1”.</extracomment>
        <translation>Nachricht an %1</translation>
    </message>
    <message>
        <source>Email %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Email: %1”.</extracomment>
        <translation>E-Mail an %1</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Lieblingskontakt</translation>
    </message>
    <message>
        <source>Choose someone</source>
        <translation>Person auswählen</translation>
    </message>
    <message>
        <source>Choose Contact…</source>
        <translation>Kontakt auswählen …</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Kontakt entfernen</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Currency &amp; units</source>
        <translation>Währungen &amp; Einheiten</translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation>1 %1 = %2 %3</translation>
    </message>
    <message>
        <source>Loading rate…</source>
        <translation>Kurs wird geladen …</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>European Central Bank rates via Frankfurter</source>
        <translation>Kurse der Europäischen Zentralbank über Frankfurter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
</context>
<context>
    <name>ConverterWidget</name>
    <message>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Convert currencies and units</source>
        <translation>Währungen und Einheiten umrechnen</translation>
    </message>
</context>
<context>
    <name>CountdownEditor</name>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>What are you counting down to?</source>
        <translation>Worauf zählen Sie herunter?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Clear Countdown</source>
        <translation>Countdown löschen</translation>
    </message>
</context>
<context>
    <name>CountdownModel</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>vor 1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Today!</source>
        <translation>Heute!</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>Summer vacation</source>
        <translation>Sommerurlaub</translation>
    </message>
</context>
<context>
    <name>CountdownWidget</name>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Set a date</source>
        <translation>Datum festlegen</translation>
    </message>
    <message>
        <source>Days left until something you&apos;re looking forward to</source>
        <translation>Tage bis zu etwas, auf das Sie sich freuen</translation>
    </message>
</context>
<context>
    <name>CryptoService</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>CryptoWidget</name>
    <message>
        <source>Crypto</source>
        <translation>Krypto</translation>
    </message>
    <message>
        <source>Top 5 cryptocurrencies · click for details</source>
        <translation>Top 5 der Kryptowährungen · klicken für Details</translation>
    </message>
</context>
<context>
    <name>CryptoWidgetModel</name>
    <message>
        <source>Crypto Top 5 · %1</source>
        <extracomment>%1 is the ranking&apos;s name, such as “Market cap”.</extracomment>
        <translation>Krypto Top 5 · %1</translation>
    </message>
    <message>
        <source>Powered by CoinGecko · USD</source>
        <translation>Daten von CoinGecko · USD</translation>
    </message>
    <message>
        <source>Market data: %1 Exchange · USD</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Marktdaten: %1 Exchange · USD</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
</context>
<context>
    <name>DateWidget</name>
    <message>
        <source>Today — click to open your calendar app</source>
        <translation>Heute – klicken, um Ihr Kalenderprogramm zu öffnen</translation>
    </message>
</context>
<context>
    <name>DayPlanModel</name>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <translation>Heute nichts geplant</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Für heute erledigt</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 Termin</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n Termin</numerusform>
            <numerusform>%n Termine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayPlanWidget</name>
    <message>
        <source>Day Plan</source>
        <translation>Tagesplan</translation>
    </message>
    <message>
        <source>Your day — click for the full agenda</source>
        <translation>Ihr Tag – klicken für alle Termine</translation>
    </message>
</context>
<context>
    <name>Deliveries</name>
    <message>
        <source>Waiting for the first update</source>
        <translation>Warten auf die erste Aktualisierung</translation>
    </message>
    <message>
        <source>Tracking numbers</source>
        <translation>Sendungsnummern</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>erwartet %1</translation>
    </message>
</context>
<context>
    <name>DeliveriesModel</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Set up tracking</source>
        <translation>Sendungsverfolgung einrichten</translation>
    </message>
    <message>
        <source>Add your Parcel key</source>
        <translation>Parcel-Schlüssel hinzufügen</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Keine aktiven Sendungen</translation>
    </message>
    <message>
        <source>Add a tracking number</source>
        <translation>Sendungsnummer hinzufügen</translation>
    </message>
    <message>
        <source>Add your 17TRACK key</source>
        <translation>17TRACK-Schlüssel hinzufügen</translation>
    </message>
    <message>
        <source>No deliveries in Parcel.</source>
        <translation>Keine Sendungen in Parcel.</translation>
    </message>
    <message>
        <source>Add a tracking number to start.</source>
        <translation>Fügen Sie zum Start eine Sendungsnummer hinzu.</translation>
    </message>
    <message>
        <source>From Parcel · updated %1</source>
        <extracomment>%1 is the time of the last update, or “never”.</extracomment>
        <translation>Aus Parcel · aktualisiert %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>From 17TRACK · checked every 30 minutes</source>
        <translation>Aus 17TRACK · alle 30 Minuten geprüft</translation>
    </message>
    <message>
        <source>Click a delivery, then Open Tracking to see it on the carrier&apos;s site</source>
        <translation>Sendung anklicken, dann „Sendung verfolgen“, um sie auf der Seite des Zustellers zu sehen</translation>
    </message>
</context>
<context>
    <name>DeliveriesPanel</name>
    <message>
        <source>Deliveries</source>
        <translation>Sendungen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>DeliveriesWidget</name>
    <message>
        <source>Deliveries</source>
        <translation>Sendungen</translation>
    </message>
    <message>
        <source>Your deliveries — click to see them all or add one</source>
        <translation>Ihre Sendungen – klicken, um alle zu sehen oder eine hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>DeliveryDetail</name>
    <message>
        <source>Copy tracking number</source>
        <translation>Sendungsnummer kopieren</translation>
    </message>
    <message>
        <source>Open Tracking</source>
        <translation>Sendung verfolgen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Send the invoice</source>
        <translation>Rechnung verschicken</translation>
    </message>
    <message>
        <source>Call the bank</source>
        <translation>Bank anrufen</translation>
    </message>
    <message>
        <source>Buy flowers</source>
        <translation>Blumen kaufen</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Reisepass verlängern</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>Team-Standup</translation>
    </message>
    <message>
        <source>Client call</source>
        <translation>Kundentelefonat</translation>
    </message>
    <message>
        <source>Gym</source>
        <translation>Fitnessstudio</translation>
    </message>
    <message>
        <source>Dinner with friends</source>
        <translation>Abendessen mit Freunden</translation>
    </message>
    <message>
        <source>Dentist</source>
        <translation>Zahnarzt</translation>
    </message>
    <message>
        <source>Flight to Rome</source>
        <translation>Flug nach Rom</translation>
    </message>
    <message>
        <source>Linate Airport</source>
        <translation>Flughafen Linate</translation>
    </message>
    <message>
        <source>Product launch</source>
        <translation>Produktstart</translation>
    </message>
</context>
<context>
    <name>DevTools</name>
    <message>
        <source>Type a number of seconds</source>
        <translation>Geben Sie eine Anzahl Sekunden ein</translation>
    </message>
</context>
<context>
    <name>DevToolsPanel</name>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Neue UUID</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Dekodieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Unix seconds; empty means now</source>
        <translation>Unix-Sekunden; leer = jetzt</translation>
    </message>
</context>
<context>
    <name>DevToolsPanelModel</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix-Zeit</translation>
    </message>
    <message>
        <source>Not valid Base64</source>
        <translation>Kein gültiges Base64</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>Kein gültiges JSON</translation>
    </message>
</context>
<context>
    <name>DevToolsWidget</name>
    <message>
        <source>Dev Tools</source>
        <translation>Entwicklerwerkzeuge</translation>
    </message>
    <message>
        <source>UUID, hash, Base64…</source>
        <translation>UUID, Hash, Base64 …</translation>
    </message>
    <message>
        <source>Generate UUIDs and passwords, encode Base64, hash, format JSON and convert timestamps · works offline</source>
        <translation>UUIDs und Passwörter erzeugen, Base64 kodieren, Hashes bilden, JSON formatieren und Zeitstempel umrechnen · funktioniert offline</translation>
    </message>
</context>
<context>
    <name>DevicesDetailView</name>
    <message>
        <source>Device Batteries</source>
        <translation>Geräteakkus</translation>
    </message>
    <message>
        <source>How to set up</source>
        <translation>So richten Sie es ein</translation>
    </message>
    <message>
        <source>&lt;b&gt;iPhone, iPad and Apple Watch:&lt;/b&gt; connect the iPhone to this computer with a cable once and tap “Trust”. Phones that usbmuxd also finds on the network are read over Wi-Fi as well.</source>
        <translation>&lt;b&gt;iPhone, iPad und Apple Watch:&lt;/b&gt; Verbinden Sie das iPhone einmal per Kabel mit diesem Rechner und tippen Sie auf „Vertrauen“. Telefone, die usbmuxd auch im Netzwerk findet, werden zusätzlich über WLAN gelesen.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Tamsel reads it, and the Apple Watch paired with it, every 2 minutes while it answers over the cable or Wi-Fi. iPhones off the charger often stop answering over Wi-Fi; Tamsel then shows the last level it read, grayed out, with when it was read.</source>
        <translation>Tamsel liest es und die damit gekoppelte Apple Watch alle 2 Minuten, solange es über Kabel oder WLAN antwortet. iPhones, die nicht laden, antworten über WLAN oft nicht mehr; Tamsel zeigt dann den zuletzt gelesenen Stand ausgegraut mit dem Zeitpunkt an.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headphones, mice and keyboards&lt;/b&gt; show up by themselves while connected over Bluetooth, if they report their battery level.</source>
        <translation>&lt;b&gt;Kopfhörer, Mäuse und Tastaturen&lt;/b&gt; erscheinen von selbst, solange sie über Bluetooth verbunden sind, sofern sie ihren Akkustand melden.</translation>
    </message>
</context>
<context>
    <name>DevicesRules</name>
    <message>
        <source>%1 · %2% when last read, %3</source>
        <extracomment>%1 is a device&apos;s name, %2 its charge in percent, %3 a relative time, such as “5 minutes ago”.</extracomment>
        <translation>%1 · %2 % beim letzten Lesen, %3</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Aktualisiert %1</translation>
    </message>
    <message>
        <source>Not connected · last read %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Nicht verbunden · zuletzt gelesen %1</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Click to set up</source>
        <translation>Klicken zum Einrichten</translation>
    </message>
</context>
<context>
    <name>DotProgressModel</name>
    <message>
        <source>Week %1 of 52</source>
        <extracomment>%1 is the week&apos;s number in the year.</extracomment>
        <translation>Woche %1 von 52</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <extracomment>%1 is the day&apos;s number in the month, %2 how many days the month has.</extracomment>
        <translation>Tag %1 von %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Hour %1 of 24</source>
        <extracomment>%1 is the hour&apos;s number in the day.</extracomment>
        <translation>Stunde %1 von 24</translation>
    </message>
    <message>
        <source>Your year · %1</source>
        <extracomment>%1 is the user&apos;s age in years, a bare number.</extracomment>
        <translation>Ihr Jahr · %1</translation>
    </message>
    <message>
        <source>Week %1 of your year · Happy birthday!</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday.</extracomment>
        <translation>Woche %1 Ihres Jahres · Alles Gute zum Geburtstag!</translation>
    </message>
    <message numerus="yes">
        <source>Week %1 of your year · %n days to your birthday</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday; %n the days until the next one.</extracomment>
        <translation>
            <numerusform>Woche %1 Ihres Jahres · noch %n Tag bis zum Geburtstag</numerusform>
            <numerusform>Woche %1 Ihres Jahres · noch %n Tage bis zum Geburtstag</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsWidget</name>
    <message>
        <source>Open Downloads</source>
        <translation>Downloads öffnen</translation>
    </message>
    <message>
        <source>No downloads</source>
        <translation>Keine Downloads</translation>
    </message>
</context>
<context>
    <name>DrinkLog</name>
    <message>
        <source>Beer</source>
        <translation>Bier</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wein</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Spirituosen</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Cocktail</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 heute</translation>
    </message>
    <message>
        <source>%1 of %2 this week</source>
        <extracomment>%1 is the number of drinks this week, %2 the weekly limit.</extracomment>
        <translation>%1 von %2 diese Woche</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 diese Woche</translation>
    </message>
    <message>
        <source>Weekly limit: none</source>
        <translation>Wochenlimit: keines</translation>
    </message>
    <message>
        <source>Weekly limit: %1</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Wochenlimit: %1</translation>
    </message>
    <message>
        <source>Log a drink (%1)</source>
        <extracomment>%1 is a kind of drink, such as “Beer”.</extracomment>
        <translation>Getränk eintragen (%1)</translation>
    </message>
</context>
<context>
    <name>DrinksPanel</name>
    <message>
        <source>Drinks</source>
        <translation>Getränke</translation>
    </message>
    <message>
        <source>One drink is a beer, a glass of wine, a shot or a cocktail. Your log stays on this computer.</source>
        <translation>Ein Getränk ist ein Bier, ein Glas Wein, ein Kurzer oder ein Cocktail. Ihr Protokoll bleibt auf diesem Rechner.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>DrinksWidget</name>
    <message>
        <source>Remove Last Drink</source>
        <translation>Letztes Getränk entfernen</translation>
    </message>
    <message>
        <source>Drinks you log today and this week · click for the week and your limit</source>
        <translation>Heute und diese Woche eingetragene Getränke · klicken für die Woche und Ihr Limit</translation>
    </message>
</context>
<context>
    <name>EditableTile</name>
    <message>
        <source>Drag to move it</source>
        <translation>Zum Verschieben ziehen</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Aus der Leiste entfernen</translation>
    </message>
</context>
<context>
    <name>EmojiEditor</name>
    <message>
        <source>Favorite Emoji</source>
        <translation>Lieblings-Emoji</translation>
    </message>
    <message>
        <source>Type or paste emoji</source>
        <translation>Emoji eingeben oder einfügen</translation>
    </message>
    <message>
        <source>The first 9 appear in the widget. Click one there to copy it.</source>
        <translation>Die ersten 9 erscheinen im Widget. Klicken Sie dort auf eines, um es zu kopieren.</translation>
    </message>
    <message>
        <source>Character Map…</source>
        <translation>Zeichentabelle …</translation>
    </message>
</context>
<context>
    <name>EmojiWidget</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is an emoji character.</extracomment>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Edit your favorite emoji</source>
        <translation>Lieblings-Emoji bearbeiten</translation>
    </message>
</context>
<context>
    <name>EventKitService</name>
    <message>
        <source>No calendar found</source>
        <extracomment>Neither the calendar server nor a calendar folder was found.</extracomment>
        <translation>Kein Kalender gefunden</translation>
    </message>
    <message>
        <source>Calendar can&apos;t be read</source>
        <extracomment>The calendar server refused, or the calendar folder is unreadable.</extracomment>
        <translation>Kalender nicht lesbar</translation>
    </message>
    <message>
        <source>Click to look again</source>
        <extracomment>A click searches for the calendar server and the calendar folder again.</extracomment>
        <translation>Klicken, um erneut zu suchen</translation>
    </message>
    <message>
        <source>Click to open your calendar app</source>
        <extracomment>A click opens the desktop&apos;s default calendar program, where calendars are set up.</extracomment>
        <translation>Klicken, um Ihr Kalenderprogramm zu öffnen</translation>
    </message>
</context>
<context>
    <name>FileIconButton</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Aus der Ablage entfernen</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Type at least 2 letters.</source>
        <translation>Geben Sie mindestens 2 Buchstaben ein.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Wird gesucht …</translation>
    </message>
    <message>
        <source>No files found.</source>
        <translation>Keine Dateien gefunden.</translation>
    </message>
</context>
<context>
    <name>FileSearchPanel</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Click to open · Ctrl+click to show in its folder</source>
        <translation>Klicken zum Öffnen · Strg+Klick zeigt sie im Ordner</translation>
    </message>
</context>
<context>
    <name>FileSearchWidget</name>
    <message>
        <source>Find files…</source>
        <translation>Dateien suchen …</translation>
    </message>
    <message>
        <source>Find files by name in your home folder</source>
        <translation>Dateien nach Namen im persönlichen Ordner suchen</translation>
    </message>
</context>
<context>
    <name>FileShelfWidget</name>
    <message>
        <source>Clear Shelf</source>
        <translation>Ablage leeren</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Dateiablage</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Dateien hierher ziehen</translation>
    </message>
    <message>
        <source>Drop files to keep them handy · drag them out to use them</source>
        <translation>Dateien ablegen, um sie griffbereit zu haben · zum Verwenden herausziehen</translation>
    </message>
</context>
<context>
    <name>FocusDurationView</name>
    <message>
        <source>Focus length</source>
        <translation>Fokusdauer</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Do Not Disturb turns on while the timer runs</source>
        <translation>„Nicht stören“ ist an, solange der Timer läuft</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Fokus starten</translation>
    </message>
</context>
<context>
    <name>FocusTimerModel</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigene …</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>FocusTimerWidget</name>
    <message>
        <source>Start or pause</source>
        <translation>Starten oder pausieren</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Zeit festlegen</translation>
    </message>
    <message>
        <source>Choose how long to focus</source>
        <translation>Fokusdauer wählen</translation>
    </message>
</context>
<context>
    <name>FreeformHandles</name>
    <message>
        <source>Drag to move · drag an edge or corner to resize</source>
        <translation>Zum Verschieben ziehen · Rand oder Ecke ziehen, um die Größe zu ändern</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Launch Tamsel at login</source>
        <translation>Tamsel bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Tamsel starts in the tray and shows the bar when you sign in.</source>
        <translation>Tamsel startet im Infobereich und zeigt die Leiste, wenn Sie sich anmelden.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Symbol im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>When it&apos;s hidden, right-click the bar to open Settings.</source>
        <translation>Ist es ausgeblendet, öffnen Sie die Einstellungen per Rechtsklick auf die Leiste.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System Default follows the language set for your desktop in its settings (Region &amp; Language).</source>
        <translation>„Systemstandard“ folgt der Sprache, die in den Einstellungen Ihrer Arbeitsumgebung festgelegt ist (Region und Sprache).</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>When you set the dock to hide automatically in your desktop&apos;s settings, the bar moves to the bottom edge; when you turn that off, it goes back where it was.</source>
        <translation>Wenn Sie das Dock in den Einstellungen Ihrer Arbeitsumgebung automatisch ausblenden lassen, rückt die Leiste an den unteren Rand; schalten Sie das aus, kehrt sie an ihren Platz zurück.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Drag the bar to any screen.</source>
        <translation>Ziehen Sie die Leiste auf einen beliebigen Bildschirm.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Hauptbildschirm</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Automatisch ausblenden</translation>
    </message>
    <message>
        <source>The bar appears when the mouse touches its screen edge.</source>
        <translation>Die Leiste erscheint, wenn die Maus ihren Bildschirmrand berührt.</translation>
    </message>
    <message>
        <source>Automatic width</source>
        <translation>Automatische Breite</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Leistenbreite</translation>
    </message>
    <message>
        <source>Restart Tamsel to change the language?</source>
        <translation>Tamsel neu starten, um die Sprache zu wechseln?</translation>
    </message>
    <message>
        <source>Tamsel switches to the new language the next time it opens.</source>
        <translation>Tamsel wechselt beim nächsten Start zur neuen Sprache.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Through the desktop&apos;s shortcuts portal</source>
        <translation>Über das Kurzbefehl-Portal der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Through X11 key grabs</source>
        <translation>Über globale X11-Tastenkürzel</translation>
    </message>
    <message>
        <source>This desktop lets no program set global keys. In its own keyboard shortcut settings, bind keys to the commands tamsel --toggle-bar, tamsel --show-quick-send and tamsel --show-ask.</source>
        <translation>Diese Arbeitsumgebung erlaubt keinem Programm globale Tastenkürzel. Legen Sie in ihren eigenen Tastenkürzel-Einstellungen Tasten für die Befehle tamsel --toggle-bar, tamsel --show-quick-send und tamsel --show-ask fest.</translation>
    </message>
    <message>
        <source>Take the dock&apos;s place when it hides</source>
        <translation>Den Platz des Docks einnehmen, wenn es sich ausblendet</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcut dialog was cancelled or refused, so the keys are not set. Turn Keyboard shortcuts off and on to be asked again.</source>
        <translation>Der Tastenkürzel-Dialog der Arbeitsumgebung wurde abgebrochen oder abgelehnt, daher sind die Tasten nicht festgelegt. Schalten Sie „Tastenkürzel“ aus und wieder ein, um erneut gefragt zu werden.</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcuts portal did not set the keys. Turn Keyboard shortcuts off and on to try again.</source>
        <translation>Das Kurzbefehl-Portal der Arbeitsumgebung hat die Tasten nicht festgelegt. Schalten Sie „Tastenkürzel“ aus und wieder ein, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Alt+Super+L shows or hides the bar · Alt+Super+M opens a quick message · Alt+Super+I opens Ask</source>
        <translation>Alt+Super+L blendet die Leiste ein oder aus · Alt+Super+M öffnet eine Kurznachricht · Alt+Super+I öffnet „Fragen“</translation>
    </message>
</context>
<context>
    <name>HabitsEditor</name>
    <message>
        <source>Habits</source>
        <translation>Gewohnheiten</translation>
    </message>
    <message>
        <source>New habit, e.g. Read 20 minutes</source>
        <translation>Neue Gewohnheit, z. B. 20 Minuten lesen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>The first 3 appear in the widget, with the last 7 days. Click today&apos;s dot when you&apos;ve done it.</source>
        <translation>Die ersten 3 erscheinen im Widget, mit den letzten 7 Tagen. Klicken Sie auf den heutigen Punkt, wenn Sie es geschafft haben.</translation>
    </message>
</context>
<context>
    <name>HabitsModel</name>
    <message>
        <source>Read 20 minutes</source>
        <translation>20 Minuten lesen</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Spazierengehen</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Dehnen</translation>
    </message>
    <message>
        <source>Today — click to mark done</source>
        <translation>Heute – klicken zum Abhaken</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsWidget</name>
    <message>
        <source>Edit Habits…</source>
        <translation>Gewohnheiten bearbeiten …</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Gewohnheiten</translation>
    </message>
    <message>
        <source>Add a habit</source>
        <translation>Gewohnheit hinzufügen</translation>
    </message>
</context>
<context>
    <name>Headphones</name>
    <message>
        <source>Disconnecting…</source>
        <translation>Wird getrennt …</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Wird verbunden …</translation>
    </message>
    <message>
        <source>No headphones paired</source>
        <translation>Keine Kopfhörer gekoppelt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>HintTile</name>
    <message>
        <source>Right-click → Settings to add widgets</source>
        <translation>Rechtsklick → Einstellungen, um Widgets hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>HolidayPanel</name>
    <message>
        <source>Public holidays · %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Feiertage · %1</translation>
    </message>
    <message>
        <source>Holidays from Nager.Date, for the region set in your system&apos;s language and region settings.</source>
        <translation>Feiertage von Nager.Date für die Region aus den Sprach- und Regionseinstellungen Ihres Systems.</translation>
    </message>
</context>
<context>
    <name>HolidayService</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message numerus="yes">
        <source>In %n days · %1</source>
        <extracomment>%1 is the holiday&apos;s date, such as “Mon 6 May”; %n the days until it.</extracomment>
        <translation>
            <numerusform>In %n Tag · %1</numerusform>
            <numerusform>In %n Tagen · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No holidays listed: %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Keine Feiertage bekannt: %1</translation>
    </message>
</context>
<context>
    <name>HolidayWidget</name>
    <message>
        <source>The next public holiday where you live · click for the next ones</source>
        <translation>Der nächste Feiertag an Ihrem Wohnort · klicken für die folgenden</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <source>Show or hide the bar</source>
        <translation>Leiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Quick message</source>
        <translation>Kurznachricht</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
</context>
<context>
    <name>IPAddressPanel</name>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Öffentliche IP</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Lokale IP</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>IPAddressWidget</name>
    <message>
        <source>Your public IP and the country the internet sees · click for details</source>
        <translation>Ihre öffentliche IP und das Land, das das Internet sieht · klicken für Details</translation>
    </message>
</context>
<context>
    <name>InfoRow</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>JoinButton</name>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Keep Awake: off</source>
        <translation>Wach halten: aus</translation>
    </message>
    <message>
        <source>Awake until you stop it</source>
        <translation>Wach, bis Sie es beenden</translation>
    </message>
    <message>
        <source>Awake until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Wach bis %1</translation>
    </message>
</context>
<context>
    <name>KeepAwakeWidget</name>
    <message>
        <source>Keep the display from sleeping for a while</source>
        <translation>Den Bildschirm eine Weile nicht in den Ruhezustand gehen lassen</translation>
    </message>
    <message>
        <source>30m</source>
        <extracomment>A button: 30 minutes, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>1h</source>
        <extracomment>A button: 1 hour, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>1 Std.</translation>
    </message>
    <message>
        <source>2h</source>
        <extracomment>A button: 2 hours, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>2 Std.</translation>
    </message>
</context>
<context>
    <name>KeySetup</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>KeySetupModel</name>
    <message>
        <source>Connect Parcel</source>
        <translation>Parcel verbinden</translation>
    </message>
    <message>
        <source>Connect 17TRACK</source>
        <translation>17TRACK verbinden</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Parcel-API-Schlüssel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>17TRACK-API-Schlüssel</translation>
    </message>
    <message>
        <source>Get your key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Ihren Schlüssel erhalten Sie unter %1</translation>
    </message>
    <message>
        <source>Get a free key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Einen kostenlosen Schlüssel erhalten Sie unter %1</translation>
    </message>
    <message>
        <source>Needs Parcel Premium. The key stays in your keyring and is sent only to Parcel.</source>
        <translation>Erfordert Parcel Premium. Der Schlüssel bleibt in Ihrem Schlüsselbund und wird nur an Parcel gesendet.</translation>
    </message>
    <message>
        <source>Sign up at %1, then copy the key from Settings → Security → Access Key. The key stays in your keyring and is sent only to 17TRACK.</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Registrieren Sie sich unter %1 und kopieren Sie dann den Schlüssel aus Settings → Security → Access Key. Der Schlüssel bleibt in Ihrem Schlüsselbund und wird nur an 17TRACK gesendet.</translation>
    </message>
</context>
<context>
    <name>LocalAILogs</name>
    <message>
        <source>Claude Code · session</source>
        <translation>Claude Code · Sitzung</translation>
    </message>
    <message numerus="yes">
        <source>%n replies · resets %1 · %2 today</source>
        <extracomment>%1 is the time the session&apos;s limit resets, %2 a number of tokens, such as “1.2M tok”.</extracomment>
        <translation>
            <numerusform>%n Antwort · Zurücksetzung %1 · heute %2</numerusform>
            <numerusform>%n Antworten · Zurücksetzung %1 · heute %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>No session in progress · %1 tokens today</source>
        <extracomment>%1 is a number of tokens, such as “1.2M”.</extracomment>
        <translation>Keine laufende Sitzung · %1 Tokens heute</translation>
    </message>
    <message>
        <source>resets %1</source>
        <extracomment>%1 is when the limit resets: a time to come, such as “in 2h 5m” or “Mon 14:00”.</extracomment>
        <translation>Zurücksetzung %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>zurückgesetzt</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>in %1 Min.</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>in %1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>%1 is a number of hours, the length of a usage-limit window, as in “Codex · 5h”.</extracomment>
        <translation>%1 Std.</translation>
    </message>
</context>
<context>
    <name>LocalConversation</name>
    <message>
        <source>The model server on this computer can&apos;t be reached.</source>
        <translation>Der Modellserver auf diesem Rechner ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The model server&apos;s answer can&apos;t be read.</source>
        <translation>Die Antwort des Modellservers ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The model server stopped answering.</source>
        <translation>Der Modellserver antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The model server answered with status %1.</source>
        <extracomment>%1 is an HTTP status number, such as 500.</extracomment>
        <translation>Der Modellserver antwortete mit Status %1.</translation>
    </message>
</context>
<context>
    <name>MailCounter</name>
    <message>
        <source>Inbox zero</source>
        <translation>Posteingang leer</translation>
    </message>
    <message>
        <source>Counting…</source>
        <extracomment>The mail tile while it asks the mail program for its unread count.</extracomment>
        <translation>Wird gezählt …</translation>
    </message>
    <message>
        <source>%1 is closed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 ist geschlossen</translation>
    </message>
    <message>
        <source>%1 is open</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 ist geöffnet</translation>
    </message>
    <message>
        <source>No mailbox found</source>
        <translation>Kein Postfach gefunden</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message>
        <source>Can&apos;t count mail</source>
        <translation>E-Mails können nicht gezählt werden</translation>
    </message>
    <message numerus="yes">
        <source>%1 unread</source>
        <extracomment>%1 is the number of unread messages</extracomment>
        <translation>
            <numerusform>%1 ungelesen</numerusform>
            <numerusform>%1 ungelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail program is closed</source>
        <translation>Das E-Mail-Programm ist geschlossen</translation>
    </message>
    <message>
        <source>The mail program is open</source>
        <translation>Das E-Mail-Programm ist geöffnet</translation>
    </message>
    <message>
        <source>No mail program is installed</source>
        <translation>Kein E-Mail-Programm installiert</translation>
    </message>
    <message>
        <source>Unread messages can&apos;t be counted</source>
        <extracomment>Below &quot;Evolution is open&quot;: the program runs, but its unread messages can&apos;t be counted.</extracomment>
        <translation>Ungelesene Nachrichten können nicht gezählt werden</translation>
    </message>
</context>
<context>
    <name>MailWidget</name>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Unread messages in your mail program&apos;s inbox. Click to open it.</source>
        <translation>Ungelesene Nachrichten im Posteingang Ihres E-Mail-Programms. Klicken, um es zu öffnen.</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <source>No data yet.</source>
        <translation>Noch keine Daten.</translation>
    </message>
</context>
<context>
    <name>MarketQuote</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>MarketsSettings</name>
    <message>
        <source>Stocks</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>Finnhub API key</source>
        <translation>Finnhub-API-Schlüssel</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Krypto</translation>
    </message>
    <message>
        <source>CoinGecko demo key (optional)</source>
        <translation>CoinGecko-Demo-Schlüssel (optional)</translation>
    </message>
    <message>
        <source>Only used for the market-cap ranking; a free CoinGecko demo key raises its rate limit.</source>
        <translation>Nur für die Rangliste nach Marktkapitalisierung; ein kostenloser CoinGecko-Demo-Schlüssel erhöht das Abfragelimit.</translation>
    </message>
    <message>
        <source>Prices are for information only and are not investment advice.</source>
        <translation>Kurse dienen nur der Information und sind keine Anlageberatung.</translation>
    </message>
    <message>
        <source>Stocks use your own free key, saved in your keyring.</source>
        <translation>Aktien nutzen Ihren eigenen kostenlosen Schlüssel, gespeichert in Ihrem Schlüsselbund.</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Krypto Top 5</translation>
    </message>
</context>
<context>
    <name>MarketsSettingsModel</name>
    <message>
        <source>Get one at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Erhältlich unter %1</translation>
    </message>
</context>
<context>
    <name>MeetingLink</name>
    <message>
        <source>Join the meeting</source>
        <translation>An der Besprechung teilnehmen</translation>
    </message>
    <message>
        <source>Join on %1</source>
        <extracomment>%1 is the name of a video-meeting service, such as Zoom or Teams.</extracomment>
        <translation>Über %1 teilnehmen</translation>
    </message>
</context>
<context>
    <name>MeetingReminders</name>
    <message>
        <source>Upcoming event</source>
        <translation>Anstehender Termin</translation>
    </message>
    <message>
        <source>Starts at %1 · Join on %2</source>
        <extracomment>%1 is the event&apos;s start time, %2 the name of a video-meeting service such as Zoom.</extracomment>
        <translation>Beginnt um %1 · Über %2 teilnehmen</translation>
    </message>
    <message>
        <source>Starts at %1</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Beginnt um %1</translation>
    </message>
    <message>
        <source>Starts at %1 · Join the meeting</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Beginnt um %1 · An der Besprechung teilnehmen</translation>
    </message>
</context>
<context>
    <name>MicMuteWidget</name>
    <message>
        <source>No sound server is running</source>
        <translation>Kein Soundserver läuft</translation>
    </message>
    <message>
        <source>Unmute the microphone</source>
        <translation>Mikrofon einschalten</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>On · %1%</source>
        <extracomment>%1 is the microphone&apos;s volume in percent.</extracomment>
        <translation>An · %1 %</translation>
    </message>
</context>
<context>
    <name>MirroringModel</name>
    <message>
        <source>No display by cable</source>
        <translation>Kein Bildschirm</translation>
    </message>
    <message>
        <source>1 display</source>
        <translation>1 Bildschirm</translation>
    </message>
    <message numerus="yes">
        <source>%n displays</source>
        <translation>
            <numerusform>%n Bildschirm</numerusform>
            <numerusform>%n Bildschirme</numerusform>
        </translation>
    </message>
    <message>
        <source>Mirroring · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Gespiegelt · %1</translation>
    </message>
    <message>
        <source>Extended · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Erweitert · %1</translation>
    </message>
    <message>
        <source>Can&apos;t switch: this desktop offers no display configuration service</source>
        <translation>Umschalten nicht möglich: Dieser Desktop bietet keinen Dienst zur Bildschirmkonfiguration</translation>
    </message>
    <message>
        <source>Can&apos;t mirror: the displays share no resolution</source>
        <translation>Spiegeln nicht möglich: Die Bildschirme haben keine gemeinsame Auflösung</translation>
    </message>
    <message>
        <source>The display configuration service did not answer</source>
        <translation>Der Dienst zur Bildschirmkonfiguration hat nicht geantwortet</translation>
    </message>
    <message>
        <source>The display configuration service refused the change</source>
        <translation>Der Dienst zur Bildschirmkonfiguration hat die Änderung abgelehnt</translation>
    </message>
</context>
<context>
    <name>MirroringWidget</name>
    <message>
        <source>Screen Mirroring</source>
        <translation>Bildschirmspiegelung</translation>
    </message>
    <message>
        <source>Extend the desktop again</source>
        <translation>Arbeitsfläche wieder erweitern</translation>
    </message>
    <message>
        <source>Mirror this screen on the connected display</source>
        <translation>Diesen Bildschirm auf dem angeschlossenen Bildschirm spiegeln</translation>
    </message>
    <message>
        <source>Mirror to a wireless display (Wi-Fi) in the display settings</source>
        <translation>Auf einen drahtlosen Bildschirm (WLAN) spiegeln – in den Bildschirmeinstellungen</translation>
    </message>
</context>
<context>
    <name>MixerRow</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Zunehmende Sichel</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Zunehmender Mond</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Abnehmender Mond</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Abnehmende Sichel</translation>
    </message>
</context>
<context>
    <name>MoonPhaseModel</name>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1 % beleuchtet</translation>
    </message>
</context>
<context>
    <name>MoveGrip</name>
    <message>
        <source>Drag to move Tamsel</source>
        <translation>Ziehen, um Tamsel zu verschieben</translation>
    </message>
</context>
<context>
    <name>NetworkInfoService</name>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>With a VPN on, you see the VPN&apos;s address and country.</source>
        <translation>Mit aktivem VPN sehen Sie Adresse und Land des VPN.</translation>
    </message>
    <message>
        <source>Your address comes from the trace page at %1/cdn-cgi/trace.</source>
        <extracomment>%1 is a web server&apos;s host name; the whole is its web address.</extracomment>
        <translation>Ihre Adresse stammt von der Trace-Seite unter %1/cdn-cgi/trace.</translation>
    </message>
    <message>
        <source>Your address comes from Cloudflare&apos;s trace page at www.cloudflare.com/cdn-cgi/trace.</source>
        <translation>Ihre Adresse stammt von der Trace-Seite von Cloudflare unter www.cloudflare.com/cdn-cgi/trace.</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network speed (all interfaces)</source>
        <translation>Netzwerkgeschwindigkeit (alle Schnittstellen)</translation>
    </message>
</context>
<context>
    <name>NextMeetingModel</name>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes: the time until the meeting.</extracomment>
        <translation>in %1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes: the time until the meeting.</extracomment>
        <translation>in %1 Min.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
</context>
<context>
    <name>NextMeetingWidget</name>
    <message>
        <source>Next Meeting</source>
        <translation>Nächste Besprechung</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Heute keine Besprechungen mehr</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Quick Note</source>
        <translation>Kurznotiz</translation>
    </message>
</context>
<context>
    <name>NotificationsSettings</name>
    <message>
        <source>Meetings</source>
        <translation>Besprechungen</translation>
    </message>
    <message>
        <source>Remind me 5 minutes before, with a Join button</source>
        <translation>5 Minuten vorher erinnern, mit einer Teilnehmen-Schaltfläche</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Wasser trinken</translation>
    </message>
    <message>
        <source>Remind me to drink</source>
        <translation>Ans Trinken erinnern</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Intervall: %n Minute</numerusform>
            <numerusform>Intervall: %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n glasses</source>
        <translation>
            <numerusform>Tagesziel: %n Glas</numerusform>
            <numerusform>Tagesziel: %n Gläser</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.</source>
        <translation>Erinnerungen kommen zwischen 9:00 und 21:00 Uhr, solange das Widget „Wasser trinken“ in Ihrer Leiste ist, und enden, sobald Sie Ihr Ziel erreichen.</translation>
    </message>
    <message>
        <source>Remind me to charge my devices before trips</source>
        <translation>Vor Fahrten ans Laden meiner Geräte erinnern</translation>
    </message>
    <message>
        <source>Warn when below %1%</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Warnen unter %1 %</translation>
    </message>
    <message>
        <source>Remind me %1 before I need to leave</source>
        <extracomment>%1 is a duration, such as “30 min” or “1 hour”.</extracomment>
        <translation>%1 vor dem Aufbruch erinnern</translation>
    </message>
    <message>
        <source>For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.</source>
        <translation>Bei Terminen mit einer Adresse berechnet Tamsel, wann Sie losmüssen, mit 30 Minuten für den Weg, und sagt Ihnen, welche Geräte Sie laden sollten. Nutzt Ihre Kalender.</translation>
    </message>
    <message>
        <source>Send Test Alert</source>
        <translation>Testhinweis senden</translation>
    </message>
    <message>
        <source>iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.</source>
        <translation>Akkus von iPhone, iPad und Apple Watch werden über WLAN von einem iPhone gelesen, dem dieser Rechner vertraut, Kopfhörer und anderes Zubehör über Bluetooth. Schalten Sie das Widget „Geräteakkus“ ein und klicken Sie darauf, um die Einrichtung zu sehen.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Geräteakkus</translation>
    </message>
</context>
<context>
    <name>NotificationsSettingsModel</name>
    <message>
        <source>%1 min</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
</context>
<context>
    <name>NowPlayingWidget</name>
    <message>
        <source>Not Playing</source>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <source>Music player or Spotify</source>
        <translation>Musikprogramm oder Spotify</translation>
    </message>
</context>
<context>
    <name>ParcelDelivery</name>
    <message>
        <source>Delivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message>
        <source>No recent updates</source>
        <translation>Keine neuen Informationen</translation>
    </message>
    <message>
        <source>In transit</source>
        <translation>Unterwegs</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Abholbereit</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>In Zustellung</translation>
    </message>
    <message>
        <source>Not found yet</source>
        <translation>Noch nicht gefunden</translation>
    </message>
    <message>
        <source>Delivery attempt failed</source>
        <translation>Zustellversuch gescheitert</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Handlungsbedarf</translation>
    </message>
    <message>
        <source>Label created</source>
        <translation>Etikett erstellt</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, such as “Mon 6 May”.
----------
%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>erwartet %1</translation>
    </message>
</context>
<context>
    <name>ParcelForm</name>
    <message>
        <source>Adding…</source>
        <translation>Wird hinzugefügt …</translation>
    </message>
    <message>
        <source>Tracking number</source>
        <translation>Sendungsnummer</translation>
    </message>
    <message>
        <source>What is it? e.g. New headphones</source>
        <translation>Was ist es? z. B. Neue Kopfhörer</translation>
    </message>
</context>
<context>
    <name>ParcelService</name>
    <message>
        <source>Parcel is unreachable</source>
        <translation>Parcel ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Check your Parcel API key</source>
        <translation>Prüfen Sie Ihren Parcel-API-Schlüssel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Keine aktiven Sendungen</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 wurde zugestellt.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Abholbereit</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 wartet auf Abholung.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>In Zustellung</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 kommt heute an.</translation>
    </message>
    <message>
        <source>Add your Parcel API key first.</source>
        <translation>Fügen Sie zuerst Ihren Parcel-API-Schlüssel hinzu.</translation>
    </message>
    <message>
        <source>Parcel is unreachable.</source>
        <translation>Parcel ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Parcel didn&apos;t accept it.</source>
        <translation>Parcel hat es nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>Not available yet</source>
        <translation>Noch nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>PlacementDetail</name>
    <message>
        <source>Sits just above the desktop&apos;s dock.</source>
        <translation>Sitzt direkt über dem Dock der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Just below the top panel at the top of the screen.</source>
        <translation>Direkt unter der oberen Leiste am oberen Bildschirmrand.</translation>
    </message>
    <message>
        <source>Along the left edge; widgets arrange themselves in columns.</source>
        <translation>Am linken Rand; die Widgets ordnen sich in Spalten an.</translation>
    </message>
    <message>
        <source>Along the right edge; widgets arrange themselves in columns.</source>
        <translation>Am rechten Rand; die Widgets ordnen sich in Spalten an.</translation>
    </message>
    <message>
        <source>Floats freely — drag it anywhere by its grip.</source>
        <translation>Schwebt frei – ziehen Sie sie am Griff an eine beliebige Stelle.</translation>
    </message>
    <message>
        <source>Floats freely, and you resize it by dragging its edges.</source>
        <translation>Schwebt frei; die Größe ändern Sie durch Ziehen an den Rändern.</translation>
    </message>
    <message>
        <source>Takes the dock&apos;s place at the bottom edge — set the dock to hide automatically.</source>
        <translation>Nimmt den Platz des Docks am unteren Rand ein – lassen Sie das Dock automatisch ausblenden.</translation>
    </message>
    <message>
        <source>Bottom of screen</source>
        <translation>Unten auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Sits at the bottom of the screen, above any panel there.</source>
        <translation>Sitzt unten auf dem Bildschirm, oberhalb einer etwaigen Leiste.</translation>
    </message>
    <message>
        <source>Sits on the screen&apos;s very bottom edge, covering any panel there.</source>
        <translation>Sitzt ganz am unteren Bildschirmrand und verdeckt eine etwaige Leiste.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <extracomment>%1 is a number: the new profile&apos;s place in the list.</extracomment>
        <translation>Profil %1</translation>
    </message>
</context>
<context>
    <name>ProfilesSettings</name>
    <message>
        <source>Each profile remembers its widgets, their order, and the bar&apos;s position, style and size. Changes are saved into the active profile when you switch. Switch quickly from the tray icon.</source>
        <translation>Jedes Profil merkt sich seine Widgets, deren Reihenfolge sowie Position, Stil und Größe der Leiste. Änderungen werden beim Wechsel im aktiven Profil gespeichert. Schnell wechseln Sie über das Symbol im Infobereich.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Remove step</source>
        <translation>Schritt entfernen</translation>
    </message>
    <message>
        <source>Next step…</source>
        <translation>Nächster Schritt …</translation>
    </message>
</context>
<context>
    <name>ProjectRules</name>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>%1 is how many steps are done, %2 how many there are, %3 the percentage done.</extracomment>
        <translation>%1 von %2 · %3</translation>
    </message>
</context>
<context>
    <name>ProjectsEditor</name>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add what you&apos;re working on and its steps. Each step you check off moves the project forward; without steps, use the slider.</source>
        <translation>Fügen Sie hinzu, woran Sie arbeiten, und die Schritte dazu. Jeder abgehakte Schritt bringt das Projekt voran; ohne Schritte nutzen Sie den Schieberegler.</translation>
    </message>
</context>
<context>
    <name>ProjectsEditorModel</name>
    <message>
        <source>Add a step…</source>
        <translation>Schritt hinzufügen …</translation>
    </message>
    <message>
        <source>Add another step…</source>
        <translation>Weiteren Schritt hinzufügen …</translation>
    </message>
</context>
<context>
    <name>ProjectsTile</name>
    <message>
        <source>No next step</source>
        <translation>Kein nächster Schritt</translation>
    </message>
    <message>
        <source>Add a project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>All projects done</source>
        <translation>Alle Projekte erledigt</translation>
    </message>
</context>
<context>
    <name>ProjectsWidget</name>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Your projects — click to update progress and next steps</source>
        <translation>Ihre Projekte – klicken, um Fortschritt und nächste Schritte zu aktualisieren</translation>
    </message>
</context>
<context>
    <name>QRCodePanel</name>
    <message>
        <source>Copy a link or some text, or type it below.</source>
        <translation>Kopieren Sie einen Link oder Text oder geben Sie ihn unten ein.</translation>
    </message>
    <message>
        <source>Link or text</source>
        <translation>Link oder Text</translation>
    </message>
</context>
<context>
    <name>QRCodeWidget</name>
    <message>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Turn the copied link or text into a QR code to scan with your phone</source>
        <translation>Den kopierten Link oder Text in einen QR-Code zum Scannen mit dem Telefon verwandeln</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Write a note</source>
        <translation>Notiz schreiben</translation>
    </message>
</context>
<context>
    <name>QuickNoteWidget</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>A quick note, saved automatically</source>
        <translation>Eine kurze Notiz, automatisch gespeichert</translation>
    </message>
</context>
<context>
    <name>QuickSendModel</name>
    <message>
        <source>Couldn&apos;t send. Check that a mail app is set up to open email links.</source>
        <translation>Senden fehlgeschlagen. Prüfen Sie, ob ein E-Mail-Programm zum Öffnen von E-Mail-Links eingerichtet ist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send. Check that an app for text messages (sms: links) is installed, and that the recipient is a phone number.</source>
        <translation>Senden fehlgeschlagen. Prüfen Sie, ob eine App für Textnachrichten (sms:-Links) installiert ist und der Empfänger eine Telefonnummer ist.</translation>
    </message>
    <message>
        <source>Handed to your mail app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>An Ihr E-Mail-Programm übergeben: Senden Sie sie von dort ab. Empfänger: %1</translation>
    </message>
    <message>
        <source>Handed to your phone app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>An Ihre Telefon-App übergeben: Senden Sie sie von dort ab. Empfänger: %1</translation>
    </message>
</context>
<context>
    <name>QuickSendView</name>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>To: name, phone number or email</source>
        <translation>An: Name, Telefonnummer oder E-Mail</translation>
    </message>
    <message>
        <source>Add people to your desktop&apos;s address book (Contacts) to get suggestions.</source>
        <translation>Fügen Sie Personen zum Adressbuch Ihrer Arbeitsumgebung (Kontakte) hinzu, um Vorschläge zu erhalten.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>QuickSendWidget</name>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Message or email</source>
        <translation>Nachricht oder E-Mail</translation>
    </message>
    <message>
        <source>Send a quick message or email</source>
        <translation>Schnell eine Nachricht oder E-Mail senden</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Dark Mode</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message>
        <source>Keep Awake — the display won&apos;t sleep</source>
        <translation>Wach halten – der Bildschirm bleibt an</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Arbeitsflächensymbole ausblenden</translation>
    </message>
    <message>
        <source>Dark Mode can be switched here on GNOME and KDE Plasma; on this desktop, use its appearance settings</source>
        <translation>„Dunkler Modus“ lässt sich hier unter GNOME und KDE Plasma umschalten; nutzen Sie in dieser Arbeitsumgebung deren Einstellungen zum Erscheinungsbild</translation>
    </message>
    <message>
        <source>Desktop icons can be hidden here on Xfce only</source>
        <translation>Arbeitsflächensymbole lassen sich hier nur unter Xfce ausblenden</translation>
    </message>
</context>
<context>
    <name>RecentPhotosWidget</name>
    <message>
        <source>Recent Photos</source>
        <translation>Neueste Fotos</translation>
    </message>
    <message>
        <source>No photos yet</source>
        <translation>Noch keine Fotos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the photo&apos;s number, %2 how many photos there are.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Your latest photos — click to open the Pictures folder</source>
        <translation>Ihre neuesten Fotos – klicken, um den Bilderordner zu öffnen</translation>
    </message>
    <message>
        <source>Can&apos;t read Pictures</source>
        <translation>„Bilder“ nicht lesbar</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Show My Photos</source>
        <translation>Meine Fotos zeigen</translation>
    </message>
</context>
<context>
    <name>ReminderListView</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Nothing left to do.</source>
        <translation>Nichts mehr zu tun.</translation>
    </message>
    <message>
        <source>Mark as completed</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>New reminder, press Enter</source>
        <translation>Neue Erinnerung, Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Open Calendar App</source>
        <translation>Kalenderprogramm öffnen</translation>
    </message>
</context>
<context>
    <name>RemindersModel</name>
    <message>
        <source>All done</source>
        <translation>Alles erledigt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
</context>
<context>
    <name>RemindersWidget</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Your reminders · click to see and complete them</source>
        <translation>Ihre Erinnerungen · klicken zum Ansehen und Abhaken</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Capture part of the screen</source>
        <translation>Einen Teil des Bildschirms aufnehmen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Capture a window</source>
        <translation>Ein Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Capture the entire screen</source>
        <translation>Den ganzen Bildschirm aufnehmen</translation>
    </message>
</context>
<context>
    <name>SettingEnums</name>
    <message>
        <source>Top of screen</source>
        <translation>Oberer Bildschirmrand</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Free — drag it anywhere</source>
        <translation>Frei – beliebig verschieben</translation>
    </message>
    <message>
        <source>Free — drag and resize</source>
        <translation>Frei – verschieben und Größe ändern</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphit</translation>
    </message>
    <message>
        <source>Shrink the bar</source>
        <translation>Leiste verkleinern</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Blättern</translation>
    </message>
    <message>
        <source>Most traded on %1</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Meistgehandelt auf %1</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Marktkapitalisierung</translation>
    </message>
    <message>
        <source>Above the dock</source>
        <translation>Über dem Dock</translation>
    </message>
    <message>
        <source>Bottom edge (dock hidden)</source>
        <translation>Unterer Rand (Dock ausgeblendet)</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Widget Options</source>
        <translation>Widget-Optionen</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Lieblings-Apps</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Märkte</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>KI-Nutzung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Startup, where the bar sits, and keyboard shortcuts.</source>
        <translation>Start, Position der Leiste und Tastenkürzel.</translation>
    </message>
    <message>
        <source>Style, accent color and size of the bar.</source>
        <translation>Stil, Akzentfarbe und Größe der Leiste.</translation>
    </message>
    <message>
        <source>Click a widget to add it to your bar or remove it.</source>
        <translation>Klicken Sie auf ein Widget, um es der Leiste hinzuzufügen oder daraus zu entfernen.</translation>
    </message>
    <message>
        <source>The order of your widgets, and their settings.</source>
        <translation>Die Reihenfolge Ihrer Widgets und ihre Einstellungen.</translation>
    </message>
    <message>
        <source>The apps in the Favorite Apps widget.</source>
        <translation>Die Apps im Widget „Lieblings-Apps“.</translation>
    </message>
    <message>
        <source>Different sets of widgets for work, home or travel.</source>
        <translation>Verschiedene Widget-Sätze für Arbeit, Zuhause oder Reisen.</translation>
    </message>
    <message>
        <source>Stocks and crypto data sources.</source>
        <translation>Datenquellen für Aktien und Krypto.</translation>
    </message>
    <message>
        <source>Plan limits and API spending for your AI tools.</source>
        <translation>Tariflimits und API-Ausgaben Ihrer KI-Werkzeuge.</translation>
    </message>
    <message>
        <source>Meeting, water and battery reminders.</source>
        <translation>Erinnerungen an Besprechungen, Wasser und Akkus.</translation>
    </message>
    <message>
        <source>Version, help and data sources.</source>
        <translation>Version, Hilfe und Datenquellen.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Tamsel Settings</source>
        <translation>Tamsel-Einstellungen</translation>
    </message>
</context>
<context>
    <name>SeventeenTrackService</name>
    <message>
        <source>Delivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 wurde zugestellt.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Abholbereit</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 wartet auf Abholung.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>In Zustellung</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 kommt heute an.</translation>
    </message>
    <message>
        <source>Add your 17TRACK key first.</source>
        <translation>Fügen Sie zuerst Ihren 17TRACK-Schlüssel hinzu.</translation>
    </message>
    <message>
        <source>17TRACK is unreachable.</source>
        <translation>17TRACK ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Check your 17TRACK key.</source>
        <translation>Prüfen Sie Ihren 17TRACK-Schlüssel.</translation>
    </message>
    <message>
        <source>17TRACK didn&apos;t accept that number.</source>
        <translation>17TRACK hat diese Nummer nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>SiteMonitor</name>
    <message>
        <source>%1 is down</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Tamsel couldn&apos;t reach %1. It checks again every 5 minutes.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Tamsel konnte %1 nicht erreichen. Es wird alle 5 Minuten erneut geprüft.</translation>
    </message>
    <message>
        <source>%1 is back up</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 ist wieder erreichbar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Error %1</source>
        <extracomment>%1 is an HTTP status number, such as 503.</extracomment>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Nicht erreichbar</translation>
    </message>
    <message numerus="yes">
        <source>%n down</source>
        <translation>
            <numerusform>%n ausgefallen</numerusform>
            <numerusform>%n ausgefallen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n up</source>
        <translation>
            <numerusform>Alle erreichbar: %n</numerusform>
            <numerusform>Alle erreichbar: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <extracomment>%1 is the time of the last check.</extracomment>
        <translation>Geprüft %1</translation>
    </message>
</context>
<context>
    <name>SiteStatusPanel</name>
    <message>
        <source>Site Status</source>
        <translation>Website-Status</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address.</source>
        <translation>Das ist keine Webadresse.</translation>
    </message>
    <message>
        <source>Checked every 5 minutes; you get a notification when a site goes down.</source>
        <translation>Alle 5 Minuten geprüft; Sie werden benachrichtigt, wenn eine Website ausfällt.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
</context>
<context>
    <name>SiteStatusWidget</name>
    <message>
        <source>Site Status</source>
        <translation>Website-Status</translation>
    </message>
    <message>
        <source>Add a site to watch</source>
        <translation>Website zum Beobachten hinzufügen</translation>
    </message>
    <message>
        <source>Watches your websites and tells you when one goes down · click to add sites</source>
        <translation>Beobachtet Ihre Websites und meldet, wenn eine ausfällt · klicken, um Websites hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>SourceChooser</name>
    <message>
        <source>How do you want to track deliveries?</source>
        <translation>Wie möchten Sie Sendungen verfolgen?</translation>
    </message>
</context>
<context>
    <name>SourceChooserModel</name>
    <message>
        <source>I use Parcel (Premium)</source>
        <translation>Ich nutze Parcel (Premium)</translation>
    </message>
    <message>
        <source>Your deliveries from the Parcel app, updated automatically.</source>
        <translation>Ihre Sendungen aus der Parcel-App, automatisch aktualisiert.</translation>
    </message>
    <message>
        <source>I have a 17TRACK account</source>
        <translation>Ich habe ein 17TRACK-Konto</translation>
    </message>
    <message>
        <source>Add tracking numbers here; 17TRACK finds the carrier and updates the status. Free for 200 deliveries.</source>
        <translation>Fügen Sie hier Sendungsnummern hinzu; 17TRACK findet den Zusteller und aktualisiert den Status. Kostenlos für 200 Sendungen.</translation>
    </message>
    <message>
        <source>Just my tracking numbers</source>
        <translation>Nur meine Sendungsnummern</translation>
    </message>
    <message>
        <source>No account. Keep your tracking numbers here and open each carrier&apos;s tracking page with one click.</source>
        <translation>Kein Konto. Bewahren Sie Ihre Sendungsnummern hier auf und öffnen Sie die Verfolgungsseite des Zustellers mit einem Klick.</translation>
    </message>
</context>
<context>
    <name>SpeedWidget</name>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>StatChartWidget</name>
    <message>
        <source>Click for full system details</source>
        <translation>Klicken für alle Systemdetails</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
</context>
<context>
    <name>StockSearchPanel</name>
    <message>
        <source>Company or symbol, e.g. Tesla or TSLA</source>
        <translation>Firma oder Symbol, z. B. Tesla oder TSLA</translation>
    </message>
</context>
<context>
    <name>StockSymbolsPicker</name>
    <message>
        <source>Add Stock</source>
        <translation>Aktie hinzufügen</translation>
    </message>
    <message>
        <source>Each Stocks widget shows 4 stocks. You can add up to 4 Stocks widgets, each anywhere on the bar:</source>
        <translation>Jedes Aktien-Widget zeigt 4 Aktien. Sie können bis zu 4 Aktien-Widgets hinzufügen, jedes an beliebiger Stelle der Leiste:</translation>
    </message>
</context>
<context>
    <name>StockTilesPreview</name>
    <message>
        <source>Widget %1</source>
        <extracomment>%1 is the widget&apos;s number, 1 to 4.</extracomment>
        <translation>Widget %1</translation>
    </message>
    <message>
        <source>Add a stock</source>
        <translation>Aktie hinzufügen</translation>
    </message>
</context>
<context>
    <name>StocksPanel</name>
    <message>
        <source>Stocks</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a stock symbol, such as AAPL.</extracomment>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Add a stock: name or symbol</source>
        <translation>Aktie hinzufügen: Name oder Symbol</translation>
    </message>
</context>
<context>
    <name>StocksPanelModel</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
</context>
<context>
    <name>StocksService</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Add your Finnhub key</source>
        <translation>Finnhub-Schlüssel hinzufügen</translation>
    </message>
    <message>
        <source>Add symbols</source>
        <translation>Symbole hinzufügen</translation>
    </message>
    <message>
        <source>No data — check the key and symbols</source>
        <translation>Keine Daten – Schlüssel und Symbole prüfen</translation>
    </message>
    <message>
        <source>Data: Finnhub · US stocks and ETFs on the free plan · 4 stocks per widget</source>
        <translation>Daten: Finnhub · US-Aktien und ETFs im kostenlosen Tarif · 4 Aktien pro Widget</translation>
    </message>
</context>
<context>
    <name>StocksWidget</name>
    <message>
        <source>Stocks</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>Click to add or remove stocks</source>
        <translation>Klicken, um Aktien hinzuzufügen oder zu entfernen</translation>
    </message>
</context>
<context>
    <name>StocksWidgetModel</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
</context>
<context>
    <name>StopwatchWidget</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>StorageModel</name>
    <message>
        <source>%1 free</source>
        <extracomment>%1 is an amount of disk space, such as “120 GB”.</extracomment>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>%1 is the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>von %1</translation>
    </message>
</context>
<context>
    <name>StorageWidget</name>
    <message>
        <source>Storage unavailable</source>
        <translation>Speicher nicht verfügbar</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <source>Space used on your system disk — click for disk usage</source>
        <translation>Belegter Platz auf Ihrem Systemlaufwerk – klicken für die Speicherplatzbelegung</translation>
    </message>
</context>
<context>
    <name>SuggestedAppsView</name>
    <message>
        <source>No suggestions yet — Tamsel learns as you use your computer.</source>
        <translation>Noch keine Vorschläge – Tamsel lernt, während Sie Ihren Rechner nutzen.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>SunModel</name>
    <message>
        <source>No sunrise or sunset today</source>
        <translation>Heute kein Sonnenaufgang oder -untergang</translation>
    </message>
    <message>
        <source>Today, from sunrise to sunset</source>
        <translation>Heute, von Sonnenaufgang bis -untergang</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1 % beleuchtet</translation>
    </message>
    <message>
        <source>Tonight: %1, from sunset to sunrise</source>
        <extracomment>%1 is the moon phase&apos;s name, such as “Waxing Crescent”.</extracomment>
        <translation>Heute Nacht: %1, von Sonnenuntergang bis -aufgang</translation>
    </message>
</context>
<context>
    <name>SystemDetailMonitor</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1 cores · %2 performance + %3 efficiency</source>
        <extracomment>%1 is the number of CPU cores; %2 and %3 the numbers of performance and efficiency cores.</extracomment>
        <translation>%1 Kerne · %2 Performance- + %3 Effizienzkerne</translation>
    </message>
    <message numerus="yes">
        <source>%n cores</source>
        <translation>
            <numerusform>%n Kern</numerusform>
            <numerusform>%n Kerne</numerusform>
        </translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>SystemDetailView</name>
    <message>
        <source>Load %1 · Up %2</source>
        <extracomment>%1 is the load average, a number; %2 the time since start-up, such as “3 days”.</extracomment>
        <translation>Last %1 · Laufzeit %2</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the memory in use, %2 the total, such as “8 GB”.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <extracomment>%1 is the free disk space, %2 the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>%1 von %2 frei</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Akkubetrieb</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n Zyklus</numerusform>
            <numerusform>%n Zyklen</numerusform>
        </translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Top-Prozesse</translation>
    </message>
    <message>
        <source>CPU · Memory</source>
        <translation>CPU · Speicher</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Wird gemessen …</translation>
    </message>
    <message>
        <source>Open System Monitor</source>
        <translation>Systemüberwachung öffnen</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>zswap/zram</source>
        <translation>zswap/zram</translation>
    </message>
</context>
<context>
    <name>SystemFormats</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>CPU, memory and battery · click for full stats</source>
        <translation>CPU, Speicher und Akku · klicken für alle Werte</translation>
    </message>
</context>
<context>
    <name>TamselApp</name>
    <message>
        <source>Tamsel</source>
        <translation>Tamsel</translation>
    </message>
</context>
<context>
    <name>TodoList</name>
    <message>
        <source>All done</source>
        <translation>Alles erledigt</translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>Todos</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Add a todo and press Enter</source>
        <translation>Aufgabe eingeben und Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Erledigte entfernen</translation>
    </message>
</context>
<context>
    <name>TodosWidget</name>
    <message>
        <source>Todos</source>
        <translation>Aufgaben</translation>
    </message>
</context>
<context>
    <name>TranslatePanel</name>
    <message>
        <source>Translate needs an offline translation engine (apertium) and a language pair installed.</source>
        <translation>„Übersetzen“ braucht eine installierte Offline-Übersetzungssoftware (apertium) und ein Sprachpaar.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <translation>Übersetzung kopieren</translation>
    </message>
</context>
<context>
    <name>TranslatePanelModel</name>
    <message>
        <source>Couldn&apos;t translate: %1</source>
        <extracomment>%1 is the error message of the translation engine, a whole sentence.</extracomment>
        <translation>Übersetzung fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>TranslateWidget</name>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Kopierter Text</translation>
    </message>
    <message>
        <source>Translate the copied text on this computer, offline</source>
        <translation>Den kopierten Text offline auf diesem Rechner übersetzen</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Show / Hide Tamsel</source>
        <translation>Tamsel ein-/ausblenden</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Add Widgets…</source>
        <translation>Widgets hinzufügen …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Tamsel beenden</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Neues Profil aus aktueller Anordnung</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Profile verwalten …</translation>
    </message>
</context>
<context>
    <name>TripAlertTile</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Charge these before you leave</source>
        <translation>Vor dem Aufbruch laden</translation>
    </message>
</context>
<context>
    <name>TripBatteryAlerts</name>
    <message>
        <source>Dinner with friends</source>
        <translation>Abendessen mit Freunden</translation>
    </message>
    <message>
        <source>Your event</source>
        <translation>Ihr Termin</translation>
    </message>
    <message>
        <source>Charge your %1</source>
        <extracomment>%1 is a list of device names, such as “iPhone and AirPods”.</extracomment>
        <translation>Aufladen: %1</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Abendessen</translation>
    </message>
    <message>
        <source>Test alert from Tamsel. Battery: %1.</source>
        <extracomment>%1 is a list of devices with their charge, such as “iPhone 42%”.</extracomment>
        <translation>Testhinweis von Tamsel. Akku: %1.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3. Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 a list of devices with their charge.</extracomment>
        <translation>Brechen Sie gegen %1 zu „%2“ (%3) auf. Akku: %4.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3 (about %4 min away). Battery: %5.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 the travel time in minutes, %5 a list of devices with their charge.</extracomment>
        <translation>Brechen Sie gegen %1 zu „%2“ (%3) auf, etwa %4 Min. entfernt. Akku: %5.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 in %2 · leave %3</source>
        <extracomment>%1 is the event&apos;s title, %2 the time until it starts, such as “2 h”, %3 the time to leave.</extracomment>
        <translation>%1 in %2 · Aufbruch %3</translation>
    </message>
    <message>
        <source>Charge your devices</source>
        <translation>Laden Sie Ihre Geräte auf</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2. Battery: %3.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 a list of devices with their charge.</extracomment>
        <translation>Brechen Sie gegen %1 zu Ihrem Termin um %2 auf. Akku: %3.</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2 (about %3 min away). Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 the travel time in minutes, %4 a list of devices with their charge.</extracomment>
        <translation>Brechen Sie gegen %1 zu Ihrem Termin um %2 auf (etwa %3 Min. entfernt). Akku: %4.</translation>
    </message>
</context>
<context>
    <name>UVIndexModel</name>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrem</translation>
    </message>
    <message>
        <source>No UV data</source>
        <translation>Keine UV-Daten</translation>
    </message>
    <message>
        <source>UV · %1</source>
        <extracomment>%1 is the UV level&apos;s name, such as “Moderate”.</extracomment>
        <translation>UV · %1</translation>
    </message>
    <message>
        <source>Peak %1 · %2</source>
        <extracomment>%1 is the day&apos;s highest UV index, a number; %2 the time it is reached.</extracomment>
        <translation>Spitze %1 · %2</translation>
    </message>
</context>
<context>
    <name>UVIndexWidget</name>
    <message>
        <source>Clear-sky UV index for your weather city, from MET Norway · sun protection is advised from 3</source>
        <translation>UV-Index bei klarem Himmel für Ihre Wetterstadt, von MET Norway · Sonnenschutz ab 3 empfohlen</translation>
    </message>
</context>
<context>
    <name>UnitCatalogue</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>VPNPanel</name>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>No VPN set up on this computer. Add one in the network settings, or install your VPN provider&apos;s app.</source>
        <translation>Auf diesem Rechner ist kein VPN eingerichtet. Fügen Sie eines in den Netzwerkeinstellungen hinzu oder installieren Sie die App Ihres VPN-Anbieters.</translation>
    </message>
    <message>
        <source>Some VPN apps only connect from their own app.</source>
        <translation>Manche VPN-Dienste verbinden sich nur aus ihrer eigenen App.</translation>
    </message>
    <message>
        <source>VPN Settings…</source>
        <translation>VPN-Einstellungen …</translation>
    </message>
</context>
<context>
    <name>VPNService</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Wird verbunden …</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Wird getrennt …</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Work VPN</source>
        <translation>Arbeits-VPN</translation>
    </message>
    <message>
        <source>No VPN set up</source>
        <translation>Kein VPN eingerichtet</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
</context>
<context>
    <name>VPNWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connect or disconnect the VPNs set up on this computer · click for all of them</source>
        <translation>Die auf diesem Rechner eingerichteten VPNs verbinden oder trennen · klicken für alle</translation>
    </message>
</context>
<context>
    <name>VoiceMemoRecorder</name>
    <message>
        <source>Saved · %1</source>
        <extracomment>%1 is the recording&apos;s length, such as “0:42”.</extracomment>
        <translation>Gespeichert · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Aufnahme konnte nicht starten</translation>
    </message>
    <message>
        <source>No microphone access</source>
        <translation>Kein Mikrofonzugriff</translation>
    </message>
    <message>
        <source>Click to record</source>
        <translation>Aufnehmen</translation>
    </message>
</context>
<context>
    <name>VoiceMemoWidget</name>
    <message>
        <source>Record a voice memo</source>
        <translation>Sprachnotiz aufnehmen</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>Show recordings in the file manager</source>
        <translation>Aufnahmen in der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Stoppen und speichern</translation>
    </message>
</context>
<context>
    <name>VolumeMixer</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Open Spotify or your music player to set its volume here, separately from the system volume.</source>
        <translation>Öffnen Sie Spotify oder Ihr Musikprogramm, um dessen Lautstärke hier getrennt von der Systemlautstärke einzustellen.</translation>
    </message>
    <message>
        <source>Music app volumes change only that app — a call in Zoom or another app keeps its volume.</source>
        <translation>Die Lautstärke einer Musik-App ändert nur diese App – ein Anruf in Zoom oder einer anderen App behält seine Lautstärke.</translation>
    </message>
</context>
<context>
    <name>WaterTracker</name>
    <message>
        <source>Time for some water</source>
        <translation>Zeit für etwas Wasser</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n glasses</source>
        <extracomment>%1 is how many glasses were drunk today; %n is the daily goal.</extracomment>
        <translation>
            <numerusform>%1 von %n Glas</numerusform>
            <numerusform>%1 von %n Gläsern</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal reached today</source>
        <translation>Ziel für heute erreicht</translation>
    </message>
    <message>
        <source>Next reminder %1</source>
        <extracomment>%1 is the time of the next reminder.</extracomment>
        <translation>Nächste Erinnerung %1</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Erinnerungen aus</translation>
    </message>
    <message>
        <source>Glass %1 of %2 today. Click + on the Drink Water widget when you&apos;ve had it.</source>
        <extracomment>%1 is the glass&apos;s number today, %2 the daily goal in glasses.</extracomment>
        <translation>Glas %1 von %2 heute. Klicken Sie im Widget „Wasser trinken“ auf +, wenn Sie es getrunken haben.</translation>
    </message>
</context>
<context>
    <name>WaterWidget</name>
    <message>
        <source>Remove a Glass</source>
        <translation>Ein Glas entfernen</translation>
    </message>
    <message>
        <source>Start Today Over</source>
        <translation>Heute neu beginnen</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>I drank a glass of water</source>
        <translation>Ich habe ein Glas Wasser getrunken</translation>
    </message>
</context>
<context>
    <name>WeatherCityPicker</name>
    <message>
        <source>Weather city</source>
        <translation>Stadt für das Wetter</translation>
    </message>
    <message>
        <source>Choose a city</source>
        <translation>Stadt wählen</translation>
    </message>
    <message>
        <source>Search for a city</source>
        <translation>Stadt suchen</translation>
    </message>
</context>
<context>
    <name>WeatherContent</name>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Wetterdaten von MET Norway</translation>
    </message>
</context>
<context>
    <name>WeatherModel</name>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <extracomment>%1 is a wind speed, a number.</extracomment>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>%1 wind</source>
        <extracomment>%1 is a compass point, as in “NE wind”.</extracomment>
        <translation>Wind %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Set a city</source>
        <translation>Stadt festlegen</translation>
    </message>
    <message>
        <source>City not found</source>
        <translation>Stadt nicht gefunden</translation>
    </message>
    <message>
        <source>Weather offline</source>
        <translation>Wetter offline</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Weather data from MET Norway · click to refresh</source>
        <translation>Wetterdaten von MET Norway · klicken zum Aktualisieren</translation>
    </message>
</context>
<context>
    <name>WebSearchPanel</name>
    <message>
        <source>Search the web</source>
        <translation>Im Web suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>WebSearchWidget</name>
    <message>
        <source>Search the web…</source>
        <translation>Im Web suchen …</translation>
    </message>
    <message>
        <source>Search the web in your browser</source>
        <translation>Im Browser im Web suchen</translation>
    </message>
</context>
<context>
    <name>WeekWidget</name>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>The next 7 days; a dot marks days with events. Click to open your calendar app.</source>
        <translation>Die nächsten 7 Tage; ein Punkt markiert Tage mit Terminen. Klicken, um Ihr Kalenderprogramm zu öffnen.</translation>
    </message>
</context>
<context>
    <name>WidgetCategory</name>
    <message>
        <source>Clocks</source>
        <translation>Uhren</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produktivität</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Märkte</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Tools &amp; Files</source>
        <translation>Werkzeuge &amp; Dateien</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryController</name>
    <message>
        <source>Add Widgets</source>
        <translation>Widgets hinzufügen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryGrid</name>
    <message>
        <source>On your bar — click to remove it</source>
        <translation>In Ihrer Leiste – klicken zum Entfernen</translation>
    </message>
    <message>
        <source>Click to add it to your bar</source>
        <translation>Klicken, um es der Leiste hinzuzufügen</translation>
    </message>
    <message>
        <source>No widgets match “%1”.</source>
        <extracomment>%1 is the text typed in the search field.</extracomment>
        <translation>Keine Widgets passen zu „%1“.</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryView</name>
    <message>
        <source>Profile you&apos;re editing</source>
        <translation>Bearbeitetes Profil</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Neues Profil aus aktueller Anordnung</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Profile verwalten …</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Search widgets</source>
        <translation>Widgets suchen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Order and Options…</source>
        <translation>Reihenfolge und Optionen …</translation>
    </message>
    <message numerus="yes">
        <source>%n on your bar · click a widget to add or remove it</source>
        <translation>
            <numerusform>%n in Ihrer Leiste · Widget anklicken zum Hinzufügen oder Entfernen</numerusform>
            <numerusform>%n in Ihrer Leiste · Widget anklicken zum Hinzufügen oder Entfernen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Weltuhren</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Krypto Top 5</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Umrechner</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Lieblings-Apps</translation>
    </message>
    <message>
        <source>System Stats</source>
        <translation>Systemwerte</translation>
    </message>
    <message>
        <source>Network Speed</source>
        <translation>Netzwerktempo</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Geräteakkus</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Schnellschalter</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Fokus-Timer</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Kurznotiz</translation>
    </message>
    <message>
        <source>Quick Message / Email</source>
        <translation>Kurznachricht / E-Mail</translation>
    </message>
    <message>
        <source>Ask (on-device AI)</source>
        <translation>Fragen (lokale KI)</translation>
    </message>
    <message>
        <source>Amazon Deliveries</source>
        <translation>Amazon-Sendungen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Dateiablage</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbpipette</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Zwischenablage-Verlauf</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Aktuelle Wiedergabe</translation>
    </message>
    <message>
        <source>Year Progress</source>
        <translation>Jahresfortschritt</translation>
    </message>
    <message>
        <source>Month Progress</source>
        <translation>Monatsfortschritt</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Tagesfortschritt</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Wasser trinken</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Recent Photos</source>
        <translation>Neueste Fotos</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Mikrofon stumm</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <source>ASCII Table</source>
        <translation>ASCII-Tabelle</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Audioausgabe</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Websuche</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Anwendungswechsler</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Stündliche Vorhersage</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Sunrise &amp; Sunset</source>
        <translation>Sonnenauf- &amp; -untergang</translation>
    </message>
    <message>
        <source>CPU Chart</source>
        <translation>CPU-Diagramm</translation>
    </message>
    <message>
        <source>Memory Chart</source>
        <translation>Arbeitsspeicherdiagramm</translation>
    </message>
    <message>
        <source>Network Chart</source>
        <translation>Netzwerkdiagramm</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Heutige Termine</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Nächste Besprechung</translation>
    </message>
    <message>
        <source>Unread Mail</source>
        <translation>Ungelesene E-Mails</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Lieblingskontakt</translation>
    </message>
    <message>
        <source>Stocks (Compact)</source>
        <translation>Aktien (kompakt)</translation>
    </message>
    <message>
        <source>Flip Clock</source>
        <translation>Klappuhr</translation>
    </message>
    <message>
        <source>Analog Clock (White)</source>
        <translation>Analoguhr (weiß)</translation>
    </message>
    <message>
        <source>Analog Clock (Black)</source>
        <translation>Analoguhr (schwarz)</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>Downloadtempo</translation>
    </message>
    <message>
        <source>Upload Speed</source>
        <translation>Uploadtempo</translation>
    </message>
    <message>
        <source>Screen Mirroring</source>
        <translation>Bildschirmspiegelung</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Gewohnheiten</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Mondphase</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Akkuzustand</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Wach halten</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>KI-Nutzung</translation>
    </message>
    <message>
        <source>Stocks 2</source>
        <translation>Aktien 2</translation>
    </message>
    <message>
        <source>Stocks 3</source>
        <translation>Aktien 3</translation>
    </message>
    <message>
        <source>Stocks 4</source>
        <translation>Aktien 4</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Analog Clock (White, small)</source>
        <translation>Analoguhr (weiß, klein)</translation>
    </message>
    <message>
        <source>Analog Clock (Black, small)</source>
        <translation>Analoguhr (schwarz, klein)</translation>
    </message>
    <message>
        <source>Day Plan</source>
        <translation>Tagesplan</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda (no date)</source>
        <translation>Heutige Termine (ohne Datum)</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Sendungen</translation>
    </message>
    <message>
        <source>Your Year</source>
        <translation>Ihr Jahr</translation>
    </message>
    <message>
        <source>Project 2</source>
        <translation>Projekt 2</translation>
    </message>
    <message>
        <source>Project 3</source>
        <translation>Projekt 3</translation>
    </message>
    <message>
        <source>Project 4</source>
        <translation>Projekt 4</translation>
    </message>
    <message>
        <source>Project 5</source>
        <translation>Projekt 5</translation>
    </message>
    <message>
        <source>Project 6</source>
        <translation>Projekt 6</translation>
    </message>
    <message>
        <source>Daytime</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>UV-Index</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Next Holiday</source>
        <translation>Nächster Feiertag</translation>
    </message>
    <message>
        <source>Site Status</source>
        <translation>Website-Status</translation>
    </message>
    <message>
        <source>Dev Tools</source>
        <translation>Entwicklerwerkzeuge</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Getränke</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsModel</name>
    <message>
        <source>Follows your stocks</source>
        <translation>Folgt Ihren Aktien</translation>
    </message>
    <message>
        <source>Follows your unfinished projects</source>
        <translation>Folgt Ihren offenen Projekten</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <extracomment>%1 is a list of hook file names.</extracomment>
        <translation>Fehlt: %1</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Noch nicht gewählt</translation>
    </message>
    <message>
        <source>Parcel (Premium)</source>
        <translation>Parcel (Premium)</translation>
    </message>
    <message>
        <source>17TRACK</source>
        <translation>17TRACK</translation>
    </message>
    <message>
        <source>Just tracking numbers</source>
        <translation>Nur Sendungsnummern</translation>
    </message>
    <message>
        <source>The first one set up</source>
        <translation>Der zuerst eingerichtete</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Evolution</translation>
    </message>
    <message>
        <source>Thunderbird</source>
        <translation>Thunderbird</translation>
    </message>
    <message>
        <source>notmuch</source>
        <translation>notmuch</translation>
    </message>
    <message>
        <source>Maildir</source>
        <translation>Maildir</translation>
    </message>
    <message>
        <source>✓ Both hooks found</source>
        <translation>✓ Beide Hooks gefunden</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsSettings</name>
    <message>
        <source>On your bar — drag to reorder</source>
        <translation>In Ihrer Leiste – zum Umordnen ziehen</translation>
    </message>
    <message>
        <source>No widgets yet — add some on the Widgets page.</source>
        <translation>Noch keine Widgets – fügen Sie welche auf der Seite „Widgets“ hinzu.</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Aus der Leiste entfernen</translation>
    </message>
    <message>
        <source>Weather and clocks</source>
        <translation>Wetter und Uhren</translation>
    </message>
    <message>
        <source>Reminders list</source>
        <translation>Erinnerungsliste</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Alle Listen</translation>
    </message>
    <message>
        <source>Default length</source>
        <translation>Standarddauer</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Turn on Do Not Disturb while the timer runs</source>
        <translation>„Nicht stören“ einschalten, solange der Timer läuft</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb on</source>
        <translation>Hook, der „Nicht stören“ einschaltet</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb off</source>
        <translation>Hook, der „Nicht stören“ ausschaltet</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Hook-Ordner öffnen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Sendungen</translation>
    </message>
    <message>
        <source>Track deliveries with</source>
        <translation>Sendungen verfolgen mit</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Parcel-API-Schlüssel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>17TRACK-API-Schlüssel</translation>
    </message>
    <message>
        <source>Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier&apos;s tracking page.</source>
        <translation>Parcel zeigt die Sendungen aus Ihrer Parcel-App. 17TRACK verfolgt die Sendungsnummern, die Sie hier hinzufügen (kostenlos für 200). Ohne Konto bewahrt Tamsel Ihre Sendungsnummern auf und öffnet die Verfolgungsseite des jeweiligen Zustellers.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Count unread mail in</source>
        <translation>Ungelesene Mails zählen in</translation>
    </message>
    <message>
        <source>Evolution and Thunderbird count as open while they run; Thunderbird&apos;s own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.</source>
        <translation>Evolution und Thunderbird gelten als geöffnet, solange sie laufen; die eigene Zählung von Thunderbird lässt sich von außen nicht lesen. Ein Maildir wird in $MAILDIR, ~/Maildir und ~/.mail gesucht.</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Fokus-Timer</translation>
    </message>
    <message>
        <source>On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.</source>
        <translation>Unter GNOME brauchen die beiden Hooks keine Datei, solange sie ihre Standardnamen behalten: Tamsel schaltet „Nicht stören“ selbst. Anderswo, oder um etwas Eigenes auszuführen, legen Sie eine ausführbare Datei mit genau diesem Namen in den Hook-Ordner (~/.config/tamsel/hooks); sie läuft ohne Argumente, wenn der Timer startet oder stoppt.</translation>
    </message>
</context>
<context>
    <name>WidthHandle</name>
    <message>
        <source>Drag to change the width</source>
        <translation>Ziehen, um die Breite zu ändern</translation>
    </message>
</context>
<context>
    <name>WindowListNote</name>
    <message>
        <source>This desktop doesn&apos;t share its list of windows.</source>
        <translation>Diese Arbeitsumgebung gibt ihre Fensterliste nicht frei.</translation>
    </message>
</context>
<context>
    <name>WorldClockModel</name>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>Add time zones in Settings</source>
        <translation>Zeitzonen in den Einstellungen hinzufügen</translation>
    </message>
    <message>
        <source>World Clocks · choose the cities in Settings → General</source>
        <translation>Weltuhren · Städte unter Einstellungen → Allgemein wählen</translation>
    </message>
</context>
<context>
    <name>WorldClocksModel</name>
    <message numerus="yes">
        <source>Up to %n cities.</source>
        <translation>
            <numerusform>Bis zu %n Stadt.</numerusform>
            <numerusform>Bis zu %n Städte.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares a time zone with a city you already have.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1 liegt in derselben Zeitzone wie eine Ihrer Städte.</translation>
    </message>
    <message>
        <source>%1: time zone not found.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1: Zeitzone nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>WorldClocksPicker</name>
    <message>
        <source>Search for a city</source>
        <translation>Stadt suchen</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Weltuhren</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Stadt hinzufügen</translation>
    </message>
</context>
<context>
    <name>YourYearWidget</name>
    <message>
        <source>Your Year</source>
        <translation>Ihr Jahr</translation>
    </message>
    <message>
        <source>Set your birthday</source>
        <translation>Geburtstag festlegen</translation>
    </message>
</context>
</TS>
