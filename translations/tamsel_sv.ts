<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AIProviderAPIs</name>
    <message>
        <source>Credits used on this key</source>
        <translation>Krediter använda med den här nyckeln</translation>
    </message>
    <message>
        <source>of %1 limit</source>
        <extracomment>%1 is an amount of money, such as “$10.00”.</extracomment>
        <translation>av gränsen %1</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Återstående saldo</translation>
    </message>
    <message>
        <source>Couldn&apos;t read usage — check the key in Settings → AI Usage</source>
        <translation>Kunde inte läsa användningen — kontrollera nyckeln i Inställningar → AI-användning</translation>
    </message>
    <message>
        <source>Spent this month</source>
        <translation>Spenderat den här månaden</translation>
    </message>
</context>
<context>
    <name>AIUsageDetails</name>
    <message>
        <source>AI Usage</source>
        <translation>AI-användning</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Use Claude Code or Codex on this computer, or add an API key in Settings → AI Usage.</source>
        <translation>Använd Claude Code eller Codex på den här datorn, eller lägg till en API-nyckel i Inställningar → AI-användning.</translation>
    </message>
    <message>
        <source>Claude Code and Codex figures come from their logs on this computer. Claude Code doesn&apos;t record its plan limit, so it shows the tokens in your current 5-hour session. API spending comes from each provider with your own key.</source>
        <translation>Siffrorna för Claude Code och Codex kommer från deras loggar på den här datorn. Claude Code sparar inte abonnemangets gräns, så den visar tokens i din pågående femtimmarssession. API-kostnader kommer från varje leverantör med din egen nyckel.</translation>
    </message>
    <message>
        <source>AI Usage Settings…</source>
        <translation>Inställningar för AI-användning…</translation>
    </message>
</context>
<context>
    <name>AIUsageSettings</name>
    <message>
        <source>Read automatically</source>
        <translation>Läses automatiskt</translation>
    </message>
    <message>
        <source>Claude Code — tokens in your current 5-hour session, from its logs on this computer</source>
        <translation>Claude Code — tokens i din pågående femtimmarssession, från loggarna på den här datorn</translation>
    </message>
    <message>
        <source>Codex — % of your 5-hour and weekly ChatGPT plan limits, from its logs on this computer</source>
        <translation>Codex — % av femtimmars- och veckogränsen för ditt ChatGPT-abonnemang, från loggarna på den här datorn</translation>
    </message>
    <message>
        <source>Nothing to set up: they appear once you&apos;ve used Claude Code or Codex on this computer. Nothing is sent anywhere.</source>
        <translation>Inget att ställa in: de visas när du har använt Claude Code eller Codex på den här datorn. Inget skickas någonstans.</translation>
    </message>
    <message>
        <source>API spending — with your own keys</source>
        <translation>API-kostnader — med dina egna nycklar</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Inte tillgängligt</translation>
    </message>
    <message>
        <source>Gemini, and the message limits of the ChatGPT and Claude apps, aren&apos;t published through any official channel, so Tamsel can&apos;t show them.</source>
        <translation>Gemini och meddelandegränserna i apparna ChatGPT och Claude publiceras inte via någon officiell kanal, så Tamsel kan inte visa dem.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Local model server</source>
        <translation>Lokal modellserver</translation>
    </message>
    <message>
        <source>Ask uses a chat server on this computer. Leave the address empty to look where the common local model servers listen by default. The conversation never leaves this computer.</source>
        <translation>Fråga använder en chattserver på den här datorn. Lämna adressen tom för att leta där de vanliga lokala modellservrarna lyssnar som standard. Samtalet lämnar aldrig den här datorn.</translation>
    </message>
    <message>
        <source>Only a server on this computer can be used: http://127.0.0.1 or http://localhost with its port.</source>
        <translation>Bara en server på den här datorn kan användas: http://127.0.0.1 eller http://localhost med sin port.</translation>
    </message>
    <message>
        <source>Keys are saved in your keyring and sent only to their own provider, to read your usage. Anthropic and OpenAI need an Admin key, which can read usage and cost reports.</source>
        <translation>Nycklarna sparas i din nyckelring och skickas bara till sin egen leverantör för att läsa din användning. Anthropic och OpenAI kräver en Admin-nyckel som kan läsa användnings- och kostnadsrapporter.</translation>
    </message>
</context>
<context>
    <name>AIUsageSettingsModel</name>
    <message>
        <source>Anthropic Admin key</source>
        <translation>Anthropic Admin-nyckel</translation>
    </message>
    <message>
        <source>OpenAI Admin key</source>
        <translation>OpenAI Admin-nyckel</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>OpenRouter API-nyckel</translation>
    </message>
    <message>
        <source>DeepSeek API key</source>
        <translation>DeepSeek API-nyckel</translation>
    </message>
</context>
<context>
    <name>AIUsageWidget</name>
    <message>
        <source>AI Usage</source>
        <translation>AI-användning</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Läser in…</translation>
    </message>
    <message>
        <source>Nothing to show yet</source>
        <translation>Inget att visa än</translation>
    </message>
    <message>
        <source>Your AI plan limits and API spending — click for details</source>
        <translation>Dina AI-gränser och API-kostnader — klicka för detaljer</translation>
    </message>
</context>
<context>
    <name>APIKeyField</name>
    <message>
        <source>Get Key</source>
        <translation>Hämta nyckel</translation>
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
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Sök efter uppdateringar automatiskt</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sök efter uppdateringar…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Datakällor</translation>
    </message>
    <message>
        <source>Your desktop, with superpowers.</source>
        <translation>Ditt skrivbord, med superkrafter.</translation>
    </message>
</context>
<context>
    <name>AboutSettingsModel</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: %1 Exchange and CoinGecko · Exchange rates: Frankfurter (European Central Bank) · Translation: Apertium, on this computer.</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Väder: MET Norway (CC BY 4.0) · Aktier: Finnhub · Krypto: %1 Exchange och CoinGecko · Växelkurser: Frankfurter (Europeiska centralbanken) · Översättning: Apertium, på den här datorn.</translation>
    </message>
</context>
<context>
    <name>AddToParcelForm</name>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Carrier, e.g. BRT, GLS, Poste, Amazon</source>
        <translation>Transportör, t.ex. BRT, GLS, Poste, Amazon</translation>
    </message>
    <message>
        <source>Add to Parcel</source>
        <translation>Lägg till i Parcel</translation>
    </message>
    <message>
        <source>Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.</source>
        <translation>Parcel tillåter 20 tillägg per dag. Leveransen visas i Parcel på alla dina enheter.</translation>
    </message>
    <message>
        <source>ZIP or postal code (this carrier needs it)</source>
        <translation>Postnummer (krävs av den här transportören)</translation>
    </message>
</context>
<context>
    <name>AddToParcelFormModel</name>
    <message>
        <source>Carrier: %1</source>
        <extracomment>%1 is a parcel carrier&apos;s name, such as DHL.</extracomment>
        <translation>Transportör: %1</translation>
    </message>
</context>
<context>
    <name>AddTrackingForm</name>
    <message>
        <source>17TRACK recognizes the carrier from the number.</source>
        <translation>17TRACK känner igen transportören från numret.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
</context>
<context>
    <name>AddTrackingFormModel</name>
    <message>
        <source>Other — find it on 17TRACK</source>
        <translation>Annan — hitta den på 17TRACK</translation>
    </message>
    <message>
        <source>That number is already in the list.</source>
        <translation>Numret finns redan i listan.</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Imorgon</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Heldag</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Inga händelser</translation>
    </message>
    <message numerus="yes">
        <source>%n more events</source>
        <translation>
            <numerusform>%n händelse till</numerusform>
            <numerusform>%n händelser till</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgendaTileModel</name>
    <message>
        <source>All day</source>
        <translation>Heldag</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Händelse</translation>
    </message>
</context>
<context>
    <name>AgendaView</name>
    <message>
        <source>Open Calendar App</source>
        <translation>Öppna kalenderappen</translation>
    </message>
</context>
<context>
    <name>AgendaWidget</name>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Dagens agenda</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Inget mer idag</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>What&apos;s left today. Click to open your calendar app.</source>
        <translation>Det som återstår idag. Klicka för att öppna kalenderappen.</translation>
    </message>
</context>
<context>
    <name>AirPodsWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
</context>
<context>
    <name>ApertiumTranslator</name>
    <message>
        <source>The translation engine failed.</source>
        <translation>Översättningsmotorn misslyckades.</translation>
    </message>
    <message>
        <source>No language pair is installed for this target language: %1.</source>
        <extracomment>%1 is a language&apos;s name, as in “English”.</extracomment>
        <translation>Inget språkpar är installerat för det här målspråket: %1.</translation>
    </message>
    <message>
        <source>No language pair %1 → %2 is installed.</source>
        <extracomment>%1 and %2 are language names, as in “English → German”.</extracomment>
        <translation>Inget språkpar %1 → %2 är installerat.</translation>
    </message>
    <message>
        <source>The language of the text wasn&apos;t recognized.</source>
        <translation>Textens språk kändes inte igen.</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>%1 is not on the bar, so its panel cannot open. Add it to the bar in Settings, under Widgets.</source>
        <extracomment>%1 is a widget&apos;s name, such as Quick Send or Ask</extracomment>
        <translation>Widgeten ”%1” finns inte i listen, så dess panel kan inte öppnas. Lägg till den i listen i Inställningar, under Widgetar.</translation>
    </message>
</context>
<context>
    <name>AppIconButton</name>
    <message>
        <source>Show in Folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Remove from Tamsel</source>
        <translation>Ta bort från Tamsel</translation>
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
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Tamsel is updated together with your system&apos;s packages.</source>
        <translation>Tamsel uppdateras tillsammans med systemets paket.</translation>
    </message>
    <message>
        <source>Use your system&apos;s software updates to get the latest version.</source>
        <translation>Använd systemets programuppdateringar för att få den senaste versionen.</translation>
    </message>
</context>
<context>
    <name>AppUsageTracker</name>
    <message>
        <source>Active %1</source>
        <extracomment>%1 is a duration, such as “2 h 5 min”.</extracomment>
        <translation>Aktiv %1</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n times</source>
        <translation>
            <numerusform>Öppnad %n gång</numerusform>
            <numerusform>Öppnad %n gånger</numerusform>
        </translation>
    </message>
    <message>
        <source>Last used %1</source>
        <extracomment>%1 is a relative time, such as “2 days ago”.</extracomment>
        <translation>Senast använd %1</translation>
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
        <translation>Färg och storlek</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Accentfärg</translation>
    </message>
    <message>
        <source>Tint widgets with the accent color</source>
        <translation>Färga widgetar med accentfärgen</translation>
    </message>
    <message>
        <source>The calendar day, charts, the water glass, gauges and widget icons use your accent color. Gains and losses stay green and red.</source>
        <translation>Kalenderdagen, diagram, vattenglaset, mätare och widgetikoner använder din accentfärg. Uppgångar och nedgångar förblir gröna och röda.</translation>
    </message>
    <message>
        <source>Tint the whole bar with the accent color</source>
        <translation>Färga hela listen med accentfärgen</translation>
    </message>
    <message>
        <source>The bar&apos;s background takes your accent color: a deep shade on Dark, a pale one on Light, tinted glass on Glass and Liquid Glass.</source>
        <translation>Listens bakgrund får din accentfärg: en djup ton i Mörk, en blek i Ljus och tonat glas i Glas och Flytande glas.</translation>
    </message>
    <message>
        <source>When widgets don&apos;t fit</source>
        <translation>När widgetarna inte får plats</translation>
    </message>
    <message>
        <source>The bar gets smaller so every widget fits on the screen.</source>
        <translation>Listen krymper så att alla widgetar får plats på skärmen.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Resizes the bar&apos;s box; you can also drag its edges</source>
        <translation>Ändrar listens storlek; du kan också dra i kanterna</translation>
    </message>
    <message>
        <source>At the largest size the bar fills the width of its screen</source>
        <translation>I största storleken fyller listen skärmens bredd</translation>
    </message>
    <message>
        <source>The bar keeps its size; scroll through the extra widgets with the touchpad or mouse wheel. With the position “Free — drag and resize”, the widgets always shrink to fit its box.</source>
        <translation>Listen behåller sin storlek; rulla genom de extra widgetarna med styrplattan eller mushjulet. Med placeringen ”Fri — dra och ändra storlek” krymper widgetarna alltid så att de får plats i ramen.</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Your most-used apps</source>
        <translation>Dina mest använda appar</translation>
    </message>
    <message>
        <source>Based on how often you open each app and how long you use it. Stays on this computer.</source>
        <translation>Baserat på hur ofta du öppnar varje app och hur länge du använder den. Stannar på den här datorn.</translation>
    </message>
</context>
<context>
    <name>AppsSettings</name>
    <message>
        <source>You can also drop apps onto the widget.</source>
        <translation>Du kan också släppa appar på widgeten.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Lägg till appar…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Suggested — your most-used apps</source>
        <translation>Förslag — dina mest använda appar</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Program (*.desktop)</translation>
    </message>
</context>
<context>
    <name>AppsWidget</name>
    <message>
        <source>Drop apps here</source>
        <translation>Släpp appar här</translation>
    </message>
    <message>
        <source>Add your most-used apps</source>
        <translation>Lägg till dina mest använda appar</translation>
    </message>
</context>
<context>
    <name>AsciiTable</name>
    <message>
        <source>Click a row to copy the character.</source>
        <translation>Klicka på en rad för att kopiera tecknet.</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1 is the character or code that was copied, such as “0x7E”.</extracomment>
        <translation>Kopierade %1</translation>
    </message>
</context>
<context>
    <name>AsciiTableView</name>
    <message>
        <source>ASCII Table</source>
        <translation>ASCII-tabell</translation>
    </message>
    <message>
        <source>Control characters</source>
        <translation>Styrtecken</translation>
    </message>
    <message>
        <source>Search: tilde, bracket, 7E, 126…</source>
        <translation>Sök: tilde, hakparentes, 7E, 126…</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Tecken</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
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
        <translation>Namn</translation>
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
        <translation>Symboler och koder</translation>
    </message>
    <message>
        <source>Every ASCII character with its decimal, hex, octal and HTML code</source>
        <translation>Alla ASCII-tecken med decimal-, hex-, oktal- och HTML-kod</translation>
    </message>
</context>
<context>
    <name>AskAssistant</name>
    <message>
        <source>Ask needs an on-device language model, and none is installed.</source>
        <translation>Fråga behöver en lokal språkmodell, och ingen är installerad.</translation>
    </message>
    <message>
        <source>This computer can&apos;t run the on-device language model.</source>
        <translation>Den här datorn kan inte köra den lokala språkmodellen.</translation>
    </message>
    <message>
        <source>Turn on the on-device language model in its settings to use Ask.</source>
        <translation>Slå på den lokala språkmodellen i dess inställningar för att använda Fråga.</translation>
    </message>
    <message>
        <source>The on-device language model is still getting ready. Try again in a little while.</source>
        <translation>Den lokala språkmodellen förbereds fortfarande. Försök igen om en stund.</translation>
    </message>
    <message>
        <source>The on-device language model isn&apos;t available right now.</source>
        <translation>Den lokala språkmodellen är inte tillgänglig just nu.</translation>
    </message>
    <message>
        <source>Ask isn&apos;t available.</source>
        <translation>Fråga är inte tillgängligt.</translation>
    </message>
    <message>
        <source>Sorry, I couldn&apos;t answer that: %1</source>
        <extracomment>%1 is an error message, a whole sentence.</extracomment>
        <translation>Tyvärr kunde jag inte svara på det: %1</translation>
    </message>
</context>
<context>
    <name>AskView</name>
    <message>
        <source>Ask</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Fråga vad som helst…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Ny chatt</translation>
    </message>
</context>
<context>
    <name>AskWidget</name>
    <message>
        <source>Ask</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>On-device AI</source>
        <translation>Lokal AI</translation>
    </message>
    <message>
        <source>Ask an on-device AI · nothing leaves this computer</source>
        <translation>Fråga en lokal AI · inget lämnar den här datorn</translation>
    </message>
</context>
<context>
    <name>AudioDevice</name>
    <message>
        <source>Built-in</source>
        <translation>Inbyggd</translation>
    </message>
</context>
<context>
    <name>AudioOutputWidget</name>
    <message>
        <source>Volume of Spotify and your music player, separate from the system volume</source>
        <translation>Volym för Spotify och din musikspelare, skild från systemvolymen</translation>
    </message>
    <message>
        <source>Play sound on %1</source>
        <extracomment>%1 is the name of a sound output device, such as “Headphones”.</extracomment>
        <translation>Spela upp ljud på %1</translation>
    </message>
</context>
<context>
    <name>AudioOutputs</name>
    <message>
        <source>Output</source>
        <translation>Utgång</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Ingen ljudserver</translation>
    </message>
</context>
<context>
    <name>BarContextMenu</name>
    <message>
        <source>Add Widgets…</source>
        <translation>Lägg till widgetar…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Hide Tamsel</source>
        <translation>Dölj Tamsel</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Avsluta Tamsel</translation>
    </message>
</context>
<context>
    <name>BatteryHealth</name>
    <message>
        <source>Unknown</source>
        <translation>Okänt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalt</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Service rekommenderas</translation>
    </message>
</context>
<context>
    <name>BatteryHealthModel</name>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n cykel</numerusform>
            <numerusform>%n cykler</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryHealthWidget</name>
    <message>
        <source>No battery in this computer</source>
        <translation>Inget batteri</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Batterihälsa</translation>
    </message>
    <message>
        <source>Capacity left compared with a new battery, and charge cycles. Click for power settings.</source>
        <translation>Återstående kapacitet jämfört med ett nytt batteri, och laddcykler. Klicka för ströminställningar.</translation>
    </message>
</context>
<context>
    <name>BirthdayEditor</name>
    <message>
        <source>Your Year</source>
        <translation>Ditt år</translation>
    </message>
    <message>
        <source>Your year starts on your birthday. Each dot is a week since then.</source>
        <translation>Ditt år börjar på din födelsedag. Varje prick är en vecka sedan dess.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedag</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>BookmarksEditor</name>
    <message>
        <source>Bookmarks</source>
        <translation>Bokmärken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>The first 5 appear in the widget.</source>
        <translation>De första 5 visas i widgeten.</translation>
    </message>
</context>
<context>
    <name>BookmarksModel</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>BookmarksWidget</name>
    <message>
        <source>Add bookmarks</source>
        <translation>Lägg till bokmärken</translation>
    </message>
    <message>
        <source>Edit bookmarks</source>
        <translation>Redigera bokmärken</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Today&apos;s events · click for the agenda</source>
        <translation>Dagens händelser · klicka för agendan</translation>
    </message>
</context>
<context>
    <name>CalendarWidgetModel</name>
    <message>
        <source>Untitled</source>
        <translation>Namnlös</translation>
    </message>
    <message>
        <source>No more events</source>
        <translation>Inga fler händelser</translation>
    </message>
    <message>
        <source>for today</source>
        <translation>idag</translation>
    </message>
    <message>
        <source>%1 · in %2 min</source>
        <extracomment>%1 is the event&apos;s start time, %2 a number of minutes until it starts.</extracomment>
        <translation>%1 · om %2 min</translation>
    </message>
    <message>
        <source>Now · until %1</source>
        <extracomment>%1 is the time the event ends.</extracomment>
        <translation>Nu · till %1</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Urklippshistorik</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Copied text appears here.</source>
        <translation>Kopierad text visas här.</translation>
    </message>
</context>
<context>
    <name>ClipboardWidget</name>
    <message>
        <source>Clipboard</source>
        <translation>Urklipp</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Inget kopierat än</translation>
    </message>
    <message>
        <source>Click to see recent copies · click an item to copy it again</source>
        <translation>Klicka för senaste kopior · klicka på ett objekt för att kopiera det igen</translation>
    </message>
</context>
<context>
    <name>ColorDetailView</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color format&apos;s name, such as HEX or RGB.</extracomment>
        <translation>Kopiera %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Radera färg</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Pick a color anywhere on screen; its hex code is copied</source>
        <translation>Välj en färg var som helst på skärmen; dess hexkod kopieras</translation>
    </message>
    <message>
        <source>Color picking isn&apos;t available on this desktop</source>
        <translation>Färgval är inte tillgängligt på det här skrivbordet</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Färgväljare</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Välj färg</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>%1 · click for details</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 · klicka för detaljer</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>Kopiera %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Radera färg</translation>
    </message>
    <message>
        <source>Delete this color</source>
        <translation>Radera den här färgen</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Favorite Contact</source>
        <translation>Favoritkontakt</translation>
    </message>
    <message>
        <source>Tamsel can&apos;t read your contacts. Add them to your desktop&apos;s address book (Contacts), or put vCard files in ~/.local/share/contacts.</source>
        <translation>Tamsel kan inte läsa dina kontakter. Lägg till dem i skrivbordets adressbok (Kontakter) eller lägg vCard-filer i ~/.local/share/contacts.</translation>
    </message>
    <message>
        <source>Name, phone or email</source>
        <translation>Namn, telefon eller e-post</translation>
    </message>
</context>
<context>
    <name>ContactWidget</name>
    <message>
        <source>Call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Call: %1”.</extracomment>
        <translation>Ring %1</translation>
    </message>
    <message>
        <source>Video call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Video call: %1”.</extracomment>
        <translation>Videosamtal med %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Message: %1”.</extracomment>
        <translation>Meddelande till %1</translation>
    </message>
    <message>
        <source>Email %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Email: %1”.</extracomment>
        <translation>E-post till %1</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Favoritkontakt</translation>
    </message>
    <message>
        <source>Choose someone</source>
        <translation>Välj någon</translation>
    </message>
    <message>
        <source>Choose Contact…</source>
        <translation>Välj kontakt…</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Ta bort kontakt</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Currency &amp; units</source>
        <translation>Valutor och enheter</translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation>1 %1 = %2 %3</translation>
    </message>
    <message>
        <source>Loading rate…</source>
        <translation>Läser in kurs…</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>European Central Bank rates via Frankfurter</source>
        <translation>Europeiska centralbankens kurser via Frankfurter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>ConverterWidget</name>
    <message>
        <source>Convert</source>
        <translation>Omvandla</translation>
    </message>
    <message>
        <source>Convert currencies and units</source>
        <translation>Omvandla valutor och enheter</translation>
    </message>
</context>
<context>
    <name>CountdownEditor</name>
    <message>
        <source>Countdown</source>
        <translation>Nedräkning</translation>
    </message>
    <message>
        <source>What are you counting down to?</source>
        <translation>Vad räknar du ner till?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Clear Countdown</source>
        <translation>Rensa nedräkning</translation>
    </message>
</context>
<context>
    <name>CountdownModel</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagar</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>för 1 dag sedan</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>för %n dag sedan</numerusform>
            <numerusform>för %n dagar sedan</numerusform>
        </translation>
    </message>
    <message>
        <source>Today!</source>
        <translation>Idag!</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Summer vacation</source>
        <translation>Sommarsemester</translation>
    </message>
</context>
<context>
    <name>CountdownWidget</name>
    <message>
        <source>Countdown</source>
        <translation>Nedräkning</translation>
    </message>
    <message>
        <source>Set a date</source>
        <translation>Välj ett datum</translation>
    </message>
    <message>
        <source>Days left until something you&apos;re looking forward to</source>
        <translation>Dagar kvar till något du ser fram emot</translation>
    </message>
</context>
<context>
    <name>CryptoService</name>
    <message>
        <source>Loading…</source>
        <translation>Läser in…</translation>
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
        <translation>Topp 5 kryptovalutor · klicka för detaljer</translation>
    </message>
</context>
<context>
    <name>CryptoWidgetModel</name>
    <message>
        <source>Crypto Top 5 · %1</source>
        <extracomment>%1 is the ranking&apos;s name, such as “Market cap”.</extracomment>
        <translation>Krypto topp 5 · %1</translation>
    </message>
    <message>
        <source>Powered by CoinGecko · USD</source>
        <translation>Data från CoinGecko · USD</translation>
    </message>
    <message>
        <source>Market data: %1 Exchange · USD</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Marknadsdata: %1 Exchange · USD</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Anslut</translation>
    </message>
</context>
<context>
    <name>DateWidget</name>
    <message>
        <source>Today — click to open your calendar app</source>
        <translation>Idag — klicka för att öppna kalenderappen</translation>
    </message>
</context>
<context>
    <name>DayPlanModel</name>
    <message>
        <source>Event</source>
        <translation>Händelse</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <translation>Inget planerat idag</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Klart för idag</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 händelse</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n händelse</numerusform>
            <numerusform>%n händelser</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayPlanWidget</name>
    <message>
        <source>Day Plan</source>
        <translation>Dagsplan</translation>
    </message>
    <message>
        <source>Your day — click for the full agenda</source>
        <translation>Din dag — klicka för hela agendan</translation>
    </message>
</context>
<context>
    <name>Deliveries</name>
    <message>
        <source>Waiting for the first update</source>
        <translation>Väntar på första uppdateringen</translation>
    </message>
    <message>
        <source>Tracking numbers</source>
        <translation>Spårningsnummer</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>väntas %1</translation>
    </message>
</context>
<context>
    <name>DeliveriesModel</name>
    <message>
        <source>Loading…</source>
        <translation>Läser in…</translation>
    </message>
    <message>
        <source>Set up tracking</source>
        <translation>Ställ in spårning</translation>
    </message>
    <message>
        <source>Add your Parcel key</source>
        <translation>Lägg till din Parcel-nyckel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Inga aktiva leveranser</translation>
    </message>
    <message>
        <source>Add a tracking number</source>
        <translation>Lägg till ett spårningsnummer</translation>
    </message>
    <message>
        <source>Add your 17TRACK key</source>
        <translation>Lägg till din 17TRACK-nyckel</translation>
    </message>
    <message>
        <source>No deliveries in Parcel.</source>
        <translation>Inga leveranser i Parcel.</translation>
    </message>
    <message>
        <source>Add a tracking number to start.</source>
        <translation>Lägg till ett spårningsnummer för att börja.</translation>
    </message>
    <message>
        <source>From Parcel · updated %1</source>
        <extracomment>%1 is the time of the last update, or “never”.</extracomment>
        <translation>Från Parcel · uppdaterad %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>aldrig</translation>
    </message>
    <message>
        <source>From 17TRACK · checked every 30 minutes</source>
        <translation>Från 17TRACK · kontrolleras var 30:e minut</translation>
    </message>
    <message>
        <source>Click a delivery, then Open Tracking to see it on the carrier&apos;s site</source>
        <translation>Klicka på en leverans och sedan på Öppna spårning för att se den på transportörens webbplats</translation>
    </message>
</context>
<context>
    <name>DeliveriesPanel</name>
    <message>
        <source>Deliveries</source>
        <translation>Leveranser</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
</context>
<context>
    <name>DeliveriesWidget</name>
    <message>
        <source>Deliveries</source>
        <translation>Leveranser</translation>
    </message>
    <message>
        <source>Your deliveries — click to see them all or add one</source>
        <translation>Dina leveranser — klicka för att se alla eller lägga till en</translation>
    </message>
</context>
<context>
    <name>DeliveryDetail</name>
    <message>
        <source>Copy tracking number</source>
        <translation>Kopiera spårningsnummer</translation>
    </message>
    <message>
        <source>Open Tracking</source>
        <translation>Öppna spårning</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Team standup</source>
        <translation>Teamavstämning</translation>
    </message>
    <message>
        <source>Client call</source>
        <translation>Kundsamtal</translation>
    </message>
    <message>
        <source>Gym</source>
        <translation>Gym</translation>
    </message>
    <message>
        <source>Dinner with friends</source>
        <translation>Middag med vänner</translation>
    </message>
    <message>
        <source>Dentist</source>
        <translation>Tandläkare</translation>
    </message>
    <message>
        <source>Flight to Rome</source>
        <translation>Flyg till Rom</translation>
    </message>
    <message>
        <source>Linate Airport</source>
        <translation>Linate flygplats</translation>
    </message>
    <message>
        <source>Product launch</source>
        <translation>Produktlansering</translation>
    </message>
    <message>
        <source>Send the invoice</source>
        <translation>Skicka fakturan</translation>
    </message>
    <message>
        <source>Call the bank</source>
        <translation>Ring banken</translation>
    </message>
    <message>
        <source>Buy flowers</source>
        <translation>Köp blommor</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Förnya passet</translation>
    </message>
</context>
<context>
    <name>DevTools</name>
    <message>
        <source>Type a number of seconds</source>
        <translation>Skriv ett antal sekunder</translation>
    </message>
</context>
<context>
    <name>DevToolsPanel</name>
    <message>
        <source>Tool</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Nytt UUID</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Avkoda</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Unix seconds; empty means now</source>
        <translation>Unix-sekunder; tomt = nu</translation>
    </message>
</context>
<context>
    <name>DevToolsPanelModel</name>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix-tid</translation>
    </message>
    <message>
        <source>Not valid Base64</source>
        <translation>Ogiltig Base64</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>Ogiltig JSON</translation>
    </message>
</context>
<context>
    <name>DevToolsWidget</name>
    <message>
        <source>Dev Tools</source>
        <translation>Utvecklarverktyg</translation>
    </message>
    <message>
        <source>UUID, hash, Base64…</source>
        <translation>UUID, hash, Base64…</translation>
    </message>
    <message>
        <source>Generate UUIDs and passwords, encode Base64, hash, format JSON and convert timestamps · works offline</source>
        <translation>Skapa UUID:n och lösenord, koda Base64, hasha, formatera JSON och konvertera tidsstämplar · fungerar offline</translation>
    </message>
</context>
<context>
    <name>DevicesDetailView</name>
    <message>
        <source>Device Batteries</source>
        <translation>Enheternas batterier</translation>
    </message>
    <message>
        <source>How to set up</source>
        <translation>Så här ställer du in</translation>
    </message>
    <message>
        <source>&lt;b&gt;iPhone, iPad and Apple Watch:&lt;/b&gt; connect the iPhone to this computer with a cable once and tap “Trust”. Phones that usbmuxd also finds on the network are read over Wi-Fi as well.</source>
        <translation>&lt;b&gt;iPhone, iPad och Apple Watch:&lt;/b&gt; anslut iPhone till den här datorn med en kabel en gång och tryck på ”Lita på”. Telefoner som usbmuxd också hittar i nätverket läses även via wifi.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Tamsel reads it, and the Apple Watch paired with it, every 2 minutes while it answers over the cable or Wi-Fi. iPhones off the charger often stop answering over Wi-Fi; Tamsel then shows the last level it read, grayed out, with when it was read.</source>
        <translation>Tamsel läser den, och den parkopplade Apple Watch, varannan minut så länge den svarar via kabel eller wifi. iPhone som inte laddas slutar ofta svara via wifi; Tamsel visar då den senast lästa nivån, gråtonad, med tidpunkten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headphones, mice and keyboards&lt;/b&gt; show up by themselves while connected over Bluetooth, if they report their battery level.</source>
        <translation>&lt;b&gt;Hörlurar, möss och tangentbord&lt;/b&gt; visas av sig själva när de är anslutna via Bluetooth, om de rapporterar sin batterinivå.</translation>
    </message>
</context>
<context>
    <name>DevicesRules</name>
    <message>
        <source>%1 · %2% when last read, %3</source>
        <extracomment>%1 is a device&apos;s name, %2 its charge in percent, %3 a relative time, such as “5 minutes ago”.</extracomment>
        <translation>%1 · %2 % vid senaste avläsning, %3</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Uppdaterad %1</translation>
    </message>
    <message>
        <source>Not connected · last read %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Inte ansluten · senast läst %1</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Click to set up</source>
        <translation>Klicka för att ställa in</translation>
    </message>
</context>
<context>
    <name>DotProgressModel</name>
    <message>
        <source>Week %1 of 52</source>
        <extracomment>%1 is the week&apos;s number in the year.</extracomment>
        <translation>Vecka %1 av 52</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <extracomment>%1 is the day&apos;s number in the month, %2 how many days the month has.</extracomment>
        <translation>Dag %1 av %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>Hour %1 of 24</source>
        <extracomment>%1 is the hour&apos;s number in the day.</extracomment>
        <translation>Timme %1 av 24</translation>
    </message>
    <message>
        <source>Your year · %1</source>
        <extracomment>%1 is the user&apos;s age in years, a bare number.</extracomment>
        <translation>Ditt år · %1</translation>
    </message>
    <message>
        <source>Week %1 of your year · Happy birthday!</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday.</extracomment>
        <translation>Vecka %1 av ditt år · Grattis på födelsedagen!</translation>
    </message>
    <message numerus="yes">
        <source>Week %1 of your year · %n days to your birthday</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday; %n the days until the next one.</extracomment>
        <translation>
            <numerusform>Vecka %1 av ditt år · %n dag till din födelsedag</numerusform>
            <numerusform>Vecka %1 av ditt år · %n dagar till din födelsedag</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsWidget</name>
    <message>
        <source>Open Downloads</source>
        <translation>Öppna Hämtningar</translation>
    </message>
    <message>
        <source>No downloads</source>
        <translation>Inga hämtningar</translation>
    </message>
</context>
<context>
    <name>DrinkLog</name>
    <message>
        <source>Beer</source>
        <translation>Öl</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Vin</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Sprit</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Cocktail</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 idag</translation>
    </message>
    <message>
        <source>%1 of %2 this week</source>
        <extracomment>%1 is the number of drinks this week, %2 the weekly limit.</extracomment>
        <translation>%1 av %2 den här veckan</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 den här veckan</translation>
    </message>
    <message>
        <source>Weekly limit: none</source>
        <translation>Veckogräns: ingen</translation>
    </message>
    <message>
        <source>Weekly limit: %1</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Veckogräns: %1</translation>
    </message>
    <message>
        <source>Log a drink (%1)</source>
        <extracomment>%1 is a kind of drink, such as “Beer”.</extracomment>
        <translation>Logga en drink (%1)</translation>
    </message>
</context>
<context>
    <name>DrinksPanel</name>
    <message>
        <source>Drinks</source>
        <translation>Drinkar</translation>
    </message>
    <message>
        <source>One drink is a beer, a glass of wine, a shot or a cocktail. Your log stays on this computer.</source>
        <translation>En drink är en öl, ett glas vin, en shot eller en cocktail. Din logg stannar på den här datorn.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
</context>
<context>
    <name>DrinksWidget</name>
    <message>
        <source>Remove Last Drink</source>
        <translation>Ta bort senaste drinken</translation>
    </message>
    <message>
        <source>Drinks you log today and this week · click for the week and your limit</source>
        <translation>Drinkar du loggar idag och den här veckan · klicka för veckan och din gräns</translation>
    </message>
</context>
<context>
    <name>EditableTile</name>
    <message>
        <source>Drag to move it</source>
        <translation>Dra för att flytta</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Ta bort från listen</translation>
    </message>
</context>
<context>
    <name>EmojiEditor</name>
    <message>
        <source>Favorite Emoji</source>
        <translation>Favoritemoji</translation>
    </message>
    <message>
        <source>Type or paste emoji</source>
        <translation>Skriv eller klistra in emoji</translation>
    </message>
    <message>
        <source>The first 9 appear in the widget. Click one there to copy it.</source>
        <translation>De första 9 visas i widgeten. Klicka på en där för att kopiera den.</translation>
    </message>
    <message>
        <source>Character Map…</source>
        <translation>Teckentabell…</translation>
    </message>
</context>
<context>
    <name>EmojiWidget</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is an emoji character.</extracomment>
        <translation>Kopiera %1</translation>
    </message>
    <message>
        <source>Edit your favorite emoji</source>
        <translation>Redigera dina favoritemoji</translation>
    </message>
</context>
<context>
    <name>EventKitService</name>
    <message>
        <source>No calendar found</source>
        <extracomment>Neither the calendar server nor a calendar folder was found.</extracomment>
        <translation>Ingen kalender hittades</translation>
    </message>
    <message>
        <source>Calendar can&apos;t be read</source>
        <extracomment>The calendar server refused, or the calendar folder is unreadable.</extracomment>
        <translation>Kalendern kan inte läsas</translation>
    </message>
    <message>
        <source>Click to look again</source>
        <extracomment>A click searches for the calendar server and the calendar folder again.</extracomment>
        <translation>Klicka för att söka igen</translation>
    </message>
    <message>
        <source>Click to open your calendar app</source>
        <extracomment>A click opens the desktop&apos;s default calendar program, where calendars are set up.</extracomment>
        <translation>Klicka för att öppna kalenderappen</translation>
    </message>
</context>
<context>
    <name>FileIconButton</name>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Ta bort från hyllan</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Type at least 2 letters.</source>
        <translation>Skriv minst 2 bokstäver.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Söker…</translation>
    </message>
    <message>
        <source>No files found.</source>
        <translation>Inga filer hittades.</translation>
    </message>
</context>
<context>
    <name>FileSearchPanel</name>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Click to open · Ctrl+click to show in its folder</source>
        <translation>Klicka för att öppna · Ctrl+klicka för att visa i mappen</translation>
    </message>
</context>
<context>
    <name>FileSearchWidget</name>
    <message>
        <source>Find files…</source>
        <translation>Hitta filer…</translation>
    </message>
    <message>
        <source>Find files by name in your home folder</source>
        <translation>Hitta filer efter namn i din hemmapp</translation>
    </message>
</context>
<context>
    <name>FileShelfWidget</name>
    <message>
        <source>Clear Shelf</source>
        <translation>Töm hyllan</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Filhylla</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Släpp filer här</translation>
    </message>
    <message>
        <source>Drop files to keep them handy · drag them out to use them</source>
        <translation>Släpp filer för att ha dem nära till hands · dra ut dem för att använda dem</translation>
    </message>
</context>
<context>
    <name>FocusDurationView</name>
    <message>
        <source>Focus length</source>
        <translation>Fokuslängd</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>Do Not Disturb turns on while the timer runs</source>
        <translation>Stör ej slås på medan timern går</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Starta fokus</translation>
    </message>
</context>
<context>
    <name>FocusTimerModel</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Anpassad…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
</context>
<context>
    <name>FocusTimerWidget</name>
    <message>
        <source>Start or pause</source>
        <translation>Starta eller pausa</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Ställ in tid</translation>
    </message>
    <message>
        <source>Choose how long to focus</source>
        <translation>Välj hur länge du vill fokusera</translation>
    </message>
</context>
<context>
    <name>FreeformHandles</name>
    <message>
        <source>Drag to move · drag an edge or corner to resize</source>
        <translation>Dra för att flytta · dra i en kant eller ett hörn för att ändra storlek</translation>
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
        <translation>Starta Tamsel vid inloggning</translation>
    </message>
    <message>
        <source>Tamsel starts in the tray and shows the bar when you sign in.</source>
        <translation>Tamsel startar i systemfältet och visar listen när du loggar in.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Visa ikon i systemfältet</translation>
    </message>
    <message>
        <source>When it&apos;s hidden, right-click the bar to open Settings.</source>
        <translation>När den är dold högerklickar du på listen för att öppna Inställningar.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tangentbordsgenvägar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>System Default follows the language set for your desktop in its settings (Region &amp; Language).</source>
        <translation>Systemstandard följer språket som är valt för skrivbordet i dess inställningar (Region och språk).</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>When you set the dock to hide automatically in your desktop&apos;s settings, the bar moves to the bottom edge; when you turn that off, it goes back where it was.</source>
        <translation>När du ställer in dockan att döljas automatiskt i skrivbordets inställningar flyttas listen till nederkanten; när du stänger av det går den tillbaka dit den var.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>Drag the bar to any screen.</source>
        <translation>Dra listen till valfri skärm.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildskärm</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Huvudskärm</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Dölj automatiskt</translation>
    </message>
    <message>
        <source>The bar appears when the mouse touches its screen edge.</source>
        <translation>Listen visas när musen når skärmkanten.</translation>
    </message>
    <message>
        <source>Automatic width</source>
        <translation>Automatisk bredd</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Listens bredd</translation>
    </message>
    <message>
        <source>Restart Tamsel to change the language?</source>
        <translation>Starta om Tamsel för att byta språk?</translation>
    </message>
    <message>
        <source>Tamsel switches to the new language the next time it opens.</source>
        <translation>Tamsel byter till det nya språket nästa gång det öppnas.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Starta om nu</translation>
    </message>
    <message>
        <source>Through the desktop&apos;s shortcuts portal</source>
        <translation>Via skrivbordets portal för kortkommandon</translation>
    </message>
    <message>
        <source>Through X11 key grabs</source>
        <translation>Via X11-tangentfångst</translation>
    </message>
    <message>
        <source>This desktop lets no program set global keys. In its own keyboard shortcut settings, bind keys to the commands tamsel --toggle-bar, tamsel --show-quick-send and tamsel --show-ask.</source>
        <translation>Den här skrivbordsmiljön låter inget program ställa in globala tangenter. Tilldela i dess egna inställningar för kortkommandon tangenter till kommandona tamsel --toggle-bar, tamsel --show-quick-send och tamsel --show-ask.</translation>
    </message>
    <message>
        <source>Take the dock&apos;s place when it hides</source>
        <translation>Ta dockans plats när den döljs</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcut dialog was cancelled or refused, so the keys are not set. Turn Keyboard shortcuts off and on to be asked again.</source>
        <translation>Skrivbordets dialog för kortkommandon avbröts eller avvisades, så tangenterna är inte inställda. Slå av och på ”Tangentbordsgenvägar” för att få frågan igen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcuts portal did not set the keys. Turn Keyboard shortcuts off and on to try again.</source>
        <translation>Skrivbordets portal för kortkommandon ställde inte in tangenterna. Slå av och på ”Tangentbordsgenvägar” för att försöka igen.</translation>
    </message>
    <message>
        <source>Alt+Super+L shows or hides the bar · Alt+Super+M opens a quick message · Alt+Super+I opens Ask</source>
        <translation>Alt+Super+L visar eller döljer listen · Alt+Super+M öppnar ett snabbmeddelande · Alt+Super+I öppnar Fråga</translation>
    </message>
</context>
<context>
    <name>HabitsEditor</name>
    <message>
        <source>Habits</source>
        <translation>Vanor</translation>
    </message>
    <message>
        <source>New habit, e.g. Read 20 minutes</source>
        <translation>Ny vana, t.ex. Läs 20 minuter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>The first 3 appear in the widget, with the last 7 days. Click today&apos;s dot when you&apos;ve done it.</source>
        <translation>De första 3 visas i widgeten med de senaste 7 dagarna. Klicka på dagens prick när du har gjort det.</translation>
    </message>
</context>
<context>
    <name>HabitsModel</name>
    <message>
        <source>Read 20 minutes</source>
        <translation>Läs 20 minuter</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Promenera</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Stretcha</translation>
    </message>
    <message>
        <source>Today — click to mark done</source>
        <translation>Idag — klicka för att bocka av</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsWidget</name>
    <message>
        <source>Edit Habits…</source>
        <translation>Redigera vanor…</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Vanor</translation>
    </message>
    <message>
        <source>Add a habit</source>
        <translation>Lägg till en vana</translation>
    </message>
</context>
<context>
    <name>Headphones</name>
    <message>
        <source>Disconnecting…</source>
        <translation>Kopplar från…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Ansluter…</translation>
    </message>
    <message>
        <source>No headphones paired</source>
        <translation>Inga hörlurar parkopplade</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
</context>
<context>
    <name>HintTile</name>
    <message>
        <source>Right-click → Settings to add widgets</source>
        <translation>Högerklicka → Inställningar för att lägga till widgetar</translation>
    </message>
</context>
<context>
    <name>HolidayPanel</name>
    <message>
        <source>Public holidays · %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Helgdagar · %1</translation>
    </message>
    <message>
        <source>Holidays from Nager.Date, for the region set in your system&apos;s language and region settings.</source>
        <translation>Helgdagar från Nager.Date för regionen i systemets språk- och regioninställningar.</translation>
    </message>
</context>
<context>
    <name>HolidayService</name>
    <message>
        <source>Loading…</source>
        <translation>Läser in…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Imorgon</translation>
    </message>
    <message numerus="yes">
        <source>In %n days · %1</source>
        <extracomment>%1 is the holiday&apos;s date, such as “Mon 6 May”; %n the days until it.</extracomment>
        <translation>
            <numerusform>Om %n dag · %1</numerusform>
            <numerusform>Om %n dagar · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No holidays listed: %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Inga helgdagar: %1</translation>
    </message>
</context>
<context>
    <name>HolidayWidget</name>
    <message>
        <source>The next public holiday where you live · click for the next ones</source>
        <translation>Nästa helgdag där du bor · klicka för de följande</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <source>Show or hide the bar</source>
        <translation>Visa eller dölj listen</translation>
    </message>
    <message>
        <source>Quick message</source>
        <translation>Snabbmeddelande</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fråga</translation>
    </message>
</context>
<context>
    <name>IPAddressPanel</name>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Publik IP</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Lokal IP</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latens</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>IPAddressWidget</name>
    <message>
        <source>Your public IP and the country the internet sees · click for details</source>
        <translation>Din publika IP och landet som internet ser · klicka för detaljer</translation>
    </message>
</context>
<context>
    <name>InfoRow</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>JoinButton</name>
    <message>
        <source>Join</source>
        <translation>Anslut</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Keep Awake: off</source>
        <translation>Håll vaken: av</translation>
    </message>
    <message>
        <source>Awake until you stop it</source>
        <translation>Vaken tills du stoppar</translation>
    </message>
    <message>
        <source>Awake until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Vaken till %1</translation>
    </message>
</context>
<context>
    <name>KeepAwakeWidget</name>
    <message>
        <source>30m</source>
        <extracomment>A button: 30 minutes, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1h</source>
        <extracomment>A button: 1 hour, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>1 tim</translation>
    </message>
    <message>
        <source>2h</source>
        <extracomment>A button: 2 hours, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>2 tim</translation>
    </message>
    <message>
        <source>Keep the display from sleeping for a while</source>
        <translation>Hindra skärmen från att gå i vila en stund</translation>
    </message>
</context>
<context>
    <name>KeySetup</name>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
</context>
<context>
    <name>KeySetupModel</name>
    <message>
        <source>Connect Parcel</source>
        <translation>Anslut Parcel</translation>
    </message>
    <message>
        <source>Connect 17TRACK</source>
        <translation>Anslut 17TRACK</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Parcel API-nyckel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>17TRACK API-nyckel</translation>
    </message>
    <message>
        <source>Get your key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Hämta din nyckel på %1</translation>
    </message>
    <message>
        <source>Get a free key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Hämta en gratis nyckel på %1</translation>
    </message>
    <message>
        <source>Needs Parcel Premium. The key stays in your keyring and is sent only to Parcel.</source>
        <translation>Kräver Parcel Premium. Nyckeln stannar i din nyckelring och skickas bara till Parcel.</translation>
    </message>
    <message>
        <source>Sign up at %1, then copy the key from Settings → Security → Access Key. The key stays in your keyring and is sent only to 17TRACK.</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Registrera dig på %1 och kopiera sedan nyckeln från Settings → Security → Access Key. Nyckeln stannar i din nyckelring och skickas bara till 17TRACK.</translation>
    </message>
</context>
<context>
    <name>LocalAILogs</name>
    <message>
        <source>Claude Code · session</source>
        <translation>Claude Code · session</translation>
    </message>
    <message numerus="yes">
        <source>%n replies · resets %1 · %2 today</source>
        <extracomment>%1 is the time the session&apos;s limit resets, %2 a number of tokens, such as “1.2M tok”.</extracomment>
        <translation>
            <numerusform>%n svar · nollställs %1 · %2 idag</numerusform>
            <numerusform>%n svar · nollställs %1 · %2 idag</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>No session in progress · %1 tokens today</source>
        <extracomment>%1 is a number of tokens, such as “1.2M”.</extracomment>
        <translation>Ingen pågående session · %1 tokens idag</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>gräns</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>vecka</translation>
    </message>
    <message>
        <source>resets %1</source>
        <extracomment>%1 is when the limit resets: a time to come, such as “in 2h 5m” or “Mon 14:00”.</extracomment>
        <translation>nollställs %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>nollställd</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>om %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>om %1 h %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>%1 is a number of hours, the length of a usage-limit window, as in “Codex · 5h”.</extracomment>
        <translation>%1 h</translation>
    </message>
</context>
<context>
    <name>LocalConversation</name>
    <message>
        <source>The model server on this computer can&apos;t be reached.</source>
        <translation>Modellservern på den här datorn går inte att nå.</translation>
    </message>
    <message>
        <source>The model server&apos;s answer can&apos;t be read.</source>
        <translation>Modellserverns svar går inte att läsa.</translation>
    </message>
    <message>
        <source>The model server stopped answering.</source>
        <translation>Modellservern slutade svara.</translation>
    </message>
    <message>
        <source>The model server answered with status %1.</source>
        <extracomment>%1 is an HTTP status number, such as 500.</extracomment>
        <translation>Modellservern svarade med status %1.</translation>
    </message>
</context>
<context>
    <name>MailCounter</name>
    <message>
        <source>Inbox zero</source>
        <translation>Inkorgen är tom</translation>
    </message>
    <message>
        <source>Counting…</source>
        <extracomment>The mail tile while it asks the mail program for its unread count.</extracomment>
        <translation>Räknar…</translation>
    </message>
    <message>
        <source>%1 is closed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 är stängt</translation>
    </message>
    <message>
        <source>%1 is open</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 är öppet</translation>
    </message>
    <message>
        <source>No mailbox found</source>
        <translation>Ingen brevlåda hittades</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 är inte installerat</translation>
    </message>
    <message>
        <source>Can&apos;t count mail</source>
        <translation>Kan inte räkna e-post</translation>
    </message>
    <message numerus="yes">
        <source>%1 unread</source>
        <extracomment>%1 is the number of unread messages</extracomment>
        <translation>
            <numerusform>%1 oläst</numerusform>
            <numerusform>%1 olästa</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail program is closed</source>
        <translation>E-postprogrammet är stängt</translation>
    </message>
    <message>
        <source>The mail program is open</source>
        <translation>E-postprogrammet är öppet</translation>
    </message>
    <message>
        <source>No mail program is installed</source>
        <translation>Inget e-postprogram är installerat</translation>
    </message>
    <message>
        <source>Unread messages can&apos;t be counted</source>
        <extracomment>Below &quot;Evolution is open&quot;: the program runs, but its unread messages can&apos;t be counted.</extracomment>
        <translation>Olästa meddelanden kan inte räknas</translation>
    </message>
</context>
<context>
    <name>MailWidget</name>
    <message>
        <source>Mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Unread messages in your mail program&apos;s inbox. Click to open it.</source>
        <translation>Olästa meddelanden i e-postprogrammets inkorg. Klicka för att öppna det.</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <source>No data yet.</source>
        <translation>Inga data än.</translation>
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
        <translation>Aktier</translation>
    </message>
    <message>
        <source>Finnhub API key</source>
        <translation>Finnhub API-nyckel</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Krypto</translation>
    </message>
    <message>
        <source>CoinGecko demo key (optional)</source>
        <translation>CoinGecko-demonyckel (valfri)</translation>
    </message>
    <message>
        <source>Only used for the market-cap ranking; a free CoinGecko demo key raises its rate limit.</source>
        <translation>Används bara för rankningen efter börsvärde; en gratis demonyckel från CoinGecko höjer anropsgränsen.</translation>
    </message>
    <message>
        <source>Prices are for information only and are not investment advice.</source>
        <translation>Kurserna är endast information och inte investeringsråd.</translation>
    </message>
    <message>
        <source>Stocks use your own free key, saved in your keyring.</source>
        <translation>Aktier använder din egen gratisnyckel, sparad i din nyckelring.</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Krypto topp 5</translation>
    </message>
</context>
<context>
    <name>MarketsSettingsModel</name>
    <message>
        <source>Get one at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Hämta en på %1</translation>
    </message>
</context>
<context>
    <name>MeetingLink</name>
    <message>
        <source>Join the meeting</source>
        <translation>Anslut till mötet</translation>
    </message>
    <message>
        <source>Join on %1</source>
        <extracomment>%1 is the name of a video-meeting service, such as Zoom or Teams.</extracomment>
        <translation>Anslut via %1</translation>
    </message>
</context>
<context>
    <name>MeetingReminders</name>
    <message>
        <source>Upcoming event</source>
        <translation>Kommande händelse</translation>
    </message>
    <message>
        <source>Starts at %1 · Join on %2</source>
        <extracomment>%1 is the event&apos;s start time, %2 the name of a video-meeting service such as Zoom.</extracomment>
        <translation>Börjar %1 · Anslut via %2</translation>
    </message>
    <message>
        <source>Starts at %1</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Börjar %1</translation>
    </message>
    <message>
        <source>Starts at %1 · Join the meeting</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Börjar %1 · Anslut till mötet</translation>
    </message>
</context>
<context>
    <name>MicMuteWidget</name>
    <message>
        <source>No sound server is running</source>
        <translation>Ingen ljudserver körs</translation>
    </message>
    <message>
        <source>Unmute the microphone</source>
        <translation>Slå på mikrofonen</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Stäng av mikrofonen</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Otillgänglig</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Avstängd</translation>
    </message>
    <message>
        <source>On · %1%</source>
        <extracomment>%1 is the microphone&apos;s volume in percent.</extracomment>
        <translation>På · %1 %</translation>
    </message>
</context>
<context>
    <name>MirroringModel</name>
    <message>
        <source>No display by cable</source>
        <translation>Ingen skärm</translation>
    </message>
    <message>
        <source>1 display</source>
        <translation>1 skärm</translation>
    </message>
    <message numerus="yes">
        <source>%n displays</source>
        <translation>
            <numerusform>%n skärm</numerusform>
            <numerusform>%n skärmar</numerusform>
        </translation>
    </message>
    <message>
        <source>Mirroring · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Speglar · %1</translation>
    </message>
    <message>
        <source>Extended · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Utökad · %1</translation>
    </message>
    <message>
        <source>Can&apos;t switch: this desktop offers no display configuration service</source>
        <translation>Kan inte växla: det här skrivbordet erbjuder ingen tjänst för skärmkonfiguration</translation>
    </message>
    <message>
        <source>Can&apos;t mirror: the displays share no resolution</source>
        <translation>Kan inte spegla: skärmarna har ingen gemensam upplösning</translation>
    </message>
    <message>
        <source>The display configuration service did not answer</source>
        <translation>Tjänsten för skärmkonfiguration svarade inte</translation>
    </message>
    <message>
        <source>The display configuration service refused the change</source>
        <translation>Tjänsten för skärmkonfiguration avvisade ändringen</translation>
    </message>
</context>
<context>
    <name>MirroringWidget</name>
    <message>
        <source>Screen Mirroring</source>
        <translation>Skärmspegling</translation>
    </message>
    <message>
        <source>Extend the desktop again</source>
        <translation>Utöka skrivbordet igen</translation>
    </message>
    <message>
        <source>Mirror this screen on the connected display</source>
        <translation>Spegla den här skärmen på den anslutna skärmen</translation>
    </message>
    <message>
        <source>Mirror to a wireless display (Wi-Fi) in the display settings</source>
        <translation>Spegla till en trådlös skärm (wifi) i skärminställningarna</translation>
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
        <translation>Nymåne</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Tilltagande skära</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Första kvarteret</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Tilltagande måne</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Fullmåne</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Avtagande måne</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Sista kvarteret</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Avtagande skära</translation>
    </message>
</context>
<context>
    <name>MoonPhaseModel</name>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1 % belyst</translation>
    </message>
</context>
<context>
    <name>MoveGrip</name>
    <message>
        <source>Drag to move Tamsel</source>
        <translation>Dra för att flytta Tamsel</translation>
    </message>
</context>
<context>
    <name>NetworkInfoService</name>
    <message>
        <source>Checking…</source>
        <translation>Kontrollerar…</translation>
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
        <translation>Med VPN påslaget ser du VPN:ets adress och land.</translation>
    </message>
    <message>
        <source>Your address comes from the trace page at %1/cdn-cgi/trace.</source>
        <extracomment>%1 is a web server&apos;s host name; the whole is its web address.</extracomment>
        <translation>Din adress kommer från trace-sidan på %1/cdn-cgi/trace.</translation>
    </message>
    <message>
        <source>Your address comes from Cloudflare&apos;s trace page at www.cloudflare.com/cdn-cgi/trace.</source>
        <translation>Din adress kommer från Cloudflares trace-sida på www.cloudflare.com/cdn-cgi/trace.</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network speed (all interfaces)</source>
        <translation>Nätverkshastighet (alla gränssnitt)</translation>
    </message>
</context>
<context>
    <name>NextMeetingModel</name>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes: the time until the meeting.</extracomment>
        <translation>om %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes: the time until the meeting.</extracomment>
        <translation>om %1 min</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Händelse</translation>
    </message>
</context>
<context>
    <name>NextMeetingWidget</name>
    <message>
        <source>Next Meeting</source>
        <translation>Nästa möte</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Inga fler möten idag</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Quick Note</source>
        <translation>Snabbanteckning</translation>
    </message>
</context>
<context>
    <name>NotificationsSettings</name>
    <message>
        <source>Meetings</source>
        <translation>Möten</translation>
    </message>
    <message>
        <source>Remind me 5 minutes before, with a Join button</source>
        <translation>Påminn mig 5 minuter innan, med en Anslut-knapp</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Drick vatten</translation>
    </message>
    <message>
        <source>Remind me to drink</source>
        <translation>Påminn mig att dricka</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Intervall: %n minut</numerusform>
            <numerusform>Intervall: %n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n glasses</source>
        <translation>
            <numerusform>Dagsmål: %n glas</numerusform>
            <numerusform>Dagsmål: %n glas</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.</source>
        <translation>Påminnelser kommer mellan 9.00 och 21.00 medan widgeten Drick vatten finns i listen, och slutar när du når ditt mål.</translation>
    </message>
    <message>
        <source>Remind me to charge my devices before trips</source>
        <translation>Påminn mig att ladda mina enheter före resor</translation>
    </message>
    <message>
        <source>Warn when below %1%</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Varna under %1 %</translation>
    </message>
    <message>
        <source>Remind me %1 before I need to leave</source>
        <extracomment>%1 is a duration, such as “30 min” or “1 hour”.</extracomment>
        <translation>Påminn mig %1 innan jag måste gå</translation>
    </message>
    <message>
        <source>For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.</source>
        <translation>För händelser med en adress räknar Tamsel ut när du måste åka, med 30 minuter för vägen dit, och säger vilka enheter du ska ladda. Använder dina kalendrar.</translation>
    </message>
    <message>
        <source>Send Test Alert</source>
        <translation>Skicka testavisering</translation>
    </message>
    <message>
        <source>iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.</source>
        <translation>Batterierna i iPhone, iPad och Apple Watch läses via wifi från en iPhone som den här datorn litar på, hörlurar och andra tillbehör via Bluetooth. Slå på widgeten Enheternas batterier och klicka på den för stegen.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Enheternas batterier</translation>
    </message>
</context>
<context>
    <name>NotificationsSettingsModel</name>
    <message>
        <source>%1 min</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 timme</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>NowPlayingWidget</name>
    <message>
        <source>Not Playing</source>
        <translation>Inget spelas</translation>
    </message>
    <message>
        <source>Music player or Spotify</source>
        <translation>Musikspelare eller Spotify</translation>
    </message>
</context>
<context>
    <name>ParcelDelivery</name>
    <message>
        <source>Delivered</source>
        <translation>Levererad</translation>
    </message>
    <message>
        <source>No recent updates</source>
        <translation>Inga nya uppdateringar</translation>
    </message>
    <message>
        <source>In transit</source>
        <translation>Under transport</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Redo att hämtas</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Under utkörning</translation>
    </message>
    <message>
        <source>Not found yet</source>
        <translation>Inte hittad än</translation>
    </message>
    <message>
        <source>Delivery attempt failed</source>
        <translation>Leveransförsök misslyckades</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Kräver åtgärd</translation>
    </message>
    <message>
        <source>Label created</source>
        <translation>Etikett skapad</translation>
    </message>
    <message>
        <source>today</source>
        <translation>idag</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>imorgon</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, such as “Mon 6 May”.
----------
%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>väntas %1</translation>
    </message>
</context>
<context>
    <name>ParcelForm</name>
    <message>
        <source>Adding…</source>
        <translation>Lägger till…</translation>
    </message>
    <message>
        <source>Tracking number</source>
        <translation>Spårningsnummer</translation>
    </message>
    <message>
        <source>What is it? e.g. New headphones</source>
        <translation>Vad är det? t.ex. Nya hörlurar</translation>
    </message>
</context>
<context>
    <name>ParcelService</name>
    <message>
        <source>Parcel is unreachable</source>
        <translation>Parcel går inte att nå</translation>
    </message>
    <message>
        <source>Check your Parcel API key</source>
        <translation>Kontrollera din Parcel API-nyckel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Inga aktiva leveranser</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Levererad</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 har levererats.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Redo att hämtas</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 väntar på att hämtas.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Under utkörning</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 kommer idag.</translation>
    </message>
    <message>
        <source>Add your Parcel API key first.</source>
        <translation>Lägg först till din Parcel API-nyckel.</translation>
    </message>
    <message>
        <source>Parcel is unreachable.</source>
        <translation>Parcel går inte att nå.</translation>
    </message>
    <message>
        <source>Parcel didn&apos;t accept it.</source>
        <translation>Parcel godtog det inte.</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>Not available yet</source>
        <translation>Inte tillgängligt än</translation>
    </message>
</context>
<context>
    <name>PlacementDetail</name>
    <message>
        <source>Sits just above the desktop&apos;s dock.</source>
        <translation>Precis ovanför skrivbordets docka.</translation>
    </message>
    <message>
        <source>Just below the top panel at the top of the screen.</source>
        <translation>Precis under toppanelen överst på skärmen.</translation>
    </message>
    <message>
        <source>Along the left edge; widgets arrange themselves in columns.</source>
        <translation>Längs vänsterkanten; widgetarna ordnar sig i kolumner.</translation>
    </message>
    <message>
        <source>Along the right edge; widgets arrange themselves in columns.</source>
        <translation>Längs högerkanten; widgetarna ordnar sig i kolumner.</translation>
    </message>
    <message>
        <source>Floats freely — drag it anywhere by its grip.</source>
        <translation>Svävar fritt — dra den vart du vill i greppet.</translation>
    </message>
    <message>
        <source>Floats freely, and you resize it by dragging its edges.</source>
        <translation>Svävar fritt; du ändrar storlek genom att dra i kanterna.</translation>
    </message>
    <message>
        <source>Takes the dock&apos;s place at the bottom edge — set the dock to hide automatically.</source>
        <translation>Tar dockans plats vid nederkanten — ställ in dockan att döljas automatiskt.</translation>
    </message>
    <message>
        <source>Bottom of screen</source>
        <translation>Nederst på skärmen</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Nederkant</translation>
    </message>
    <message>
        <source>Sits at the bottom of the screen, above any panel there.</source>
        <translation>Nederst på skärmen, ovanför en eventuell panel.</translation>
    </message>
    <message>
        <source>Sits on the screen&apos;s very bottom edge, covering any panel there.</source>
        <translation>Allra längst ned vid skärmens kant, över en eventuell panel.</translation>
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
        <translation>Varje profil minns sina widgetar, deras ordning och listens position, stil och storlek. Ändringar sparas i den aktiva profilen när du byter. Byt snabbt från ikonen i systemfältet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Ny profil</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Använd</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Change color</source>
        <translation>Byt färg</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Radera projekt</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Remove step</source>
        <translation>Ta bort steg</translation>
    </message>
    <message>
        <source>Next step…</source>
        <translation>Nästa steg…</translation>
    </message>
</context>
<context>
    <name>ProjectRules</name>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>%1 is how many steps are done, %2 how many there are, %3 the percentage done.</extracomment>
        <translation>%1 av %2 · %3</translation>
    </message>
</context>
<context>
    <name>ProjectsEditor</name>
    <message>
        <source>Projects</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nytt projekt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Add what you&apos;re working on and its steps. Each step you check off moves the project forward; without steps, use the slider.</source>
        <translation>Lägg till det du arbetar med och dess steg. Varje avbockat steg för projektet framåt; utan steg använder du reglaget.</translation>
    </message>
</context>
<context>
    <name>ProjectsEditorModel</name>
    <message>
        <source>Add a step…</source>
        <translation>Lägg till ett steg…</translation>
    </message>
    <message>
        <source>Add another step…</source>
        <translation>Lägg till ett steg till…</translation>
    </message>
</context>
<context>
    <name>ProjectsTile</name>
    <message>
        <source>No next step</source>
        <translation>Inget nästa steg</translation>
    </message>
    <message>
        <source>Add a project</source>
        <translation>Lägg till ett projekt</translation>
    </message>
    <message>
        <source>All projects done</source>
        <translation>Alla projekt klara</translation>
    </message>
</context>
<context>
    <name>ProjectsWidget</name>
    <message>
        <source>Projects</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Your projects — click to update progress and next steps</source>
        <translation>Dina projekt — klicka för att uppdatera framsteg och nästa steg</translation>
    </message>
</context>
<context>
    <name>QRCodePanel</name>
    <message>
        <source>Copy a link or some text, or type it below.</source>
        <translation>Kopiera en länk eller text, eller skriv den nedan.</translation>
    </message>
    <message>
        <source>Link or text</source>
        <translation>Länk eller text</translation>
    </message>
</context>
<context>
    <name>QRCodeWidget</name>
    <message>
        <source>QR Code</source>
        <translation>QR-kod</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Från urklipp</translation>
    </message>
    <message>
        <source>Turn the copied link or text into a QR code to scan with your phone</source>
        <translation>Gör om den kopierade länken eller texten till en QR-kod att skanna med telefonen</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Write a note</source>
        <translation>Skriv en anteckning</translation>
    </message>
</context>
<context>
    <name>QuickNoteWidget</name>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>A quick note, saved automatically</source>
        <translation>En snabb anteckning som sparas automatiskt</translation>
    </message>
</context>
<context>
    <name>QuickSendModel</name>
    <message>
        <source>Couldn&apos;t send. Check that a mail app is set up to open email links.</source>
        <translation>Kunde inte skicka. Kontrollera att en e-postapp är inställd att öppna e-postlänkar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send. Check that an app for text messages (sms: links) is installed, and that the recipient is a phone number.</source>
        <translation>Kunde inte skicka. Kontrollera att en sms-app (sms:-länkar) är installerad och att mottagaren är ett telefonnummer.</translation>
    </message>
    <message>
        <source>Handed to your mail app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Överlämnat till ditt e-postprogram: skicka det därifrån. Mottagare: %1</translation>
    </message>
    <message>
        <source>Handed to your phone app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Överlämnat till din telefonapp: skicka det därifrån. Mottagare: %1</translation>
    </message>
</context>
<context>
    <name>QuickSendView</name>
    <message>
        <source>Quick</source>
        <translation>Snabbt</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>To: name, phone number or email</source>
        <translation>Till: namn, telefonnummer eller e-post</translation>
    </message>
    <message>
        <source>Add people to your desktop&apos;s address book (Contacts) to get suggestions.</source>
        <translation>Lägg till personer i skrivbordets adressbok (Kontakter) för att få förslag.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Ämne</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
</context>
<context>
    <name>QuickSendWidget</name>
    <message>
        <source>Quick</source>
        <translation>Snabbt</translation>
    </message>
    <message>
        <source>Message or email</source>
        <translation>Meddelande eller e-post</translation>
    </message>
    <message>
        <source>Send a quick message or email</source>
        <translation>Skicka ett snabbt meddelande eller e-brev</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Dark Mode</source>
        <translation>Mörkt läge</translation>
    </message>
    <message>
        <source>Keep Awake — the display won&apos;t sleep</source>
        <translation>Håll vaken — skärmen går inte i vila</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Dölj skrivbordsikoner</translation>
    </message>
    <message>
        <source>Dark Mode can be switched here on GNOME and KDE Plasma; on this desktop, use its appearance settings</source>
        <translation>Mörkt läge kan växlas här i GNOME och KDE Plasma; på det här skrivbordet använder du dess utseendeinställningar</translation>
    </message>
    <message>
        <source>Desktop icons can be hidden here on Xfce only</source>
        <translation>Skrivbordsikoner kan bara döljas här i Xfce</translation>
    </message>
</context>
<context>
    <name>RecentPhotosWidget</name>
    <message>
        <source>Recent Photos</source>
        <translation>Senaste foton</translation>
    </message>
    <message>
        <source>No photos yet</source>
        <translation>Inga foton än</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the photo&apos;s number, %2 how many photos there are.</extracomment>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Your latest photos — click to open the Pictures folder</source>
        <translation>Dina senaste foton — klicka för att öppna mappen Bilder</translation>
    </message>
    <message>
        <source>Can&apos;t read Pictures</source>
        <translation>Kan inte läsa Bilder</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Show My Photos</source>
        <translation>Visa mina foton</translation>
    </message>
</context>
<context>
    <name>ReminderListView</name>
    <message>
        <source>Reminders</source>
        <translation>Påminnelser</translation>
    </message>
    <message>
        <source>Nothing left to do.</source>
        <translation>Inget kvar att göra.</translation>
    </message>
    <message>
        <source>Mark as completed</source>
        <translation>Markera som klar</translation>
    </message>
    <message>
        <source>New reminder, press Enter</source>
        <translation>Ny påminnelse, tryck på Enter</translation>
    </message>
    <message>
        <source>Open Calendar App</source>
        <translation>Öppna kalenderappen</translation>
    </message>
</context>
<context>
    <name>RemindersModel</name>
    <message>
        <source>All done</source>
        <translation>Allt klart</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Namnlös</translation>
    </message>
</context>
<context>
    <name>RemindersWidget</name>
    <message>
        <source>Reminders</source>
        <translation>Påminnelser</translation>
    </message>
    <message>
        <source>Your reminders · click to see and complete them</source>
        <translation>Dina påminnelser · klicka för att se och bocka av dem</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>Area</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>Capture part of the screen</source>
        <translation>Fånga en del av skärmen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Capture a window</source>
        <translation>Fånga ett fönster</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>Capture the entire screen</source>
        <translation>Fånga hela skärmen</translation>
    </message>
</context>
<context>
    <name>SettingEnums</name>
    <message>
        <source>Top of screen</source>
        <translation>Överst på skärmen</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Vänsterkant</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Högerkant</translation>
    </message>
    <message>
        <source>Free — drag it anywhere</source>
        <translation>Fri — dra vart som helst</translation>
    </message>
    <message>
        <source>Free — drag and resize</source>
        <translation>Fri — dra och ändra storlek</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörk</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljus</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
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
        <translation>Grön</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafit</translation>
    </message>
    <message>
        <source>Shrink the bar</source>
        <translation>Krymp listen</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rulla</translation>
    </message>
    <message>
        <source>Most traded on %1</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Mest handlade på %1</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Börsvärde</translation>
    </message>
    <message>
        <source>Above the dock</source>
        <translation>Ovanför dockan</translation>
    </message>
    <message>
        <source>Bottom edge (dock hidden)</source>
        <translation>Nederkant (dockan dold)</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgetar</translation>
    </message>
    <message>
        <source>Widget Options</source>
        <translation>Widgetalternativ</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Favoritappar</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Marknader</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI-användning</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Startup, where the bar sits, and keyboard shortcuts.</source>
        <translation>Start, listens plats och tangentbordsgenvägar.</translation>
    </message>
    <message>
        <source>Style, accent color and size of the bar.</source>
        <translation>Stil, accentfärg och storlek på listen.</translation>
    </message>
    <message>
        <source>Click a widget to add it to your bar or remove it.</source>
        <translation>Klicka på en widget för att lägga till den i listen eller ta bort den.</translation>
    </message>
    <message>
        <source>The order of your widgets, and their settings.</source>
        <translation>Ordningen på dina widgetar och deras inställningar.</translation>
    </message>
    <message>
        <source>The apps in the Favorite Apps widget.</source>
        <translation>Apparna i widgeten Favoritappar.</translation>
    </message>
    <message>
        <source>Different sets of widgets for work, home or travel.</source>
        <translation>Olika uppsättningar widgetar för jobb, hem eller resor.</translation>
    </message>
    <message>
        <source>Stocks and crypto data sources.</source>
        <translation>Datakällor för aktier och krypto.</translation>
    </message>
    <message>
        <source>Plan limits and API spending for your AI tools.</source>
        <translation>Gränser och API-kostnader för dina AI-verktyg.</translation>
    </message>
    <message>
        <source>Meeting, water and battery reminders.</source>
        <translation>Påminnelser om möten, vatten och batteri.</translation>
    </message>
    <message>
        <source>Version, help and data sources.</source>
        <translation>Version, hjälp och datakällor.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Tamsel Settings</source>
        <translation>Tamsel-inställningar</translation>
    </message>
</context>
<context>
    <name>SeventeenTrackService</name>
    <message>
        <source>Delivered</source>
        <translation>Levererad</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 har levererats.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Redo att hämtas</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 väntar på att hämtas.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Under utkörning</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 kommer idag.</translation>
    </message>
    <message>
        <source>Add your 17TRACK key first.</source>
        <translation>Lägg först till din 17TRACK-nyckel.</translation>
    </message>
    <message>
        <source>17TRACK is unreachable.</source>
        <translation>17TRACK går inte att nå.</translation>
    </message>
    <message>
        <source>Check your 17TRACK key.</source>
        <translation>Kontrollera din 17TRACK-nyckel.</translation>
    </message>
    <message>
        <source>17TRACK didn&apos;t accept that number.</source>
        <translation>17TRACK godtog inte numret.</translation>
    </message>
</context>
<context>
    <name>SiteMonitor</name>
    <message>
        <source>%1 is down</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 ligger nere</translation>
    </message>
    <message>
        <source>Tamsel couldn&apos;t reach %1. It checks again every 5 minutes.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Tamsel kunde inte nå %1. Kontrollerar igen var 5:e minut.</translation>
    </message>
    <message>
        <source>%1 is back up</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 är uppe igen</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Kontrollerar…</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Error %1</source>
        <extracomment>%1 is an HTTP status number, such as 503.</extracomment>
        <translation>Fel %1</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Går inte att nå</translation>
    </message>
    <message numerus="yes">
        <source>%n down</source>
        <translation>
            <numerusform>%n nere</numerusform>
            <numerusform>%n nere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n up</source>
        <translation>
            <numerusform>Uppe: %n</numerusform>
            <numerusform>Alla %n uppe</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <extracomment>%1 is the time of the last check.</extracomment>
        <translation>Kontrollerad %1</translation>
    </message>
</context>
<context>
    <name>SiteStatusPanel</name>
    <message>
        <source>Site Status</source>
        <translation>Webbplatsstatus</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address.</source>
        <translation>Det är ingen webbadress.</translation>
    </message>
    <message>
        <source>Checked every 5 minutes; you get a notification when a site goes down.</source>
        <translation>Kontrolleras var 5:e minut; du får en avisering när en webbplats går ner.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Kontrollera nu</translation>
    </message>
</context>
<context>
    <name>SiteStatusWidget</name>
    <message>
        <source>Site Status</source>
        <translation>Webbplatsstatus</translation>
    </message>
    <message>
        <source>Add a site to watch</source>
        <translation>Lägg till en webbplats att bevaka</translation>
    </message>
    <message>
        <source>Watches your websites and tells you when one goes down · click to add sites</source>
        <translation>Bevakar dina webbplatser och säger till när en går ner · klicka för att lägga till webbplatser</translation>
    </message>
</context>
<context>
    <name>SourceChooser</name>
    <message>
        <source>How do you want to track deliveries?</source>
        <translation>Hur vill du spåra leveranser?</translation>
    </message>
</context>
<context>
    <name>SourceChooserModel</name>
    <message>
        <source>I use Parcel (Premium)</source>
        <translation>Jag använder Parcel (Premium)</translation>
    </message>
    <message>
        <source>Your deliveries from the Parcel app, updated automatically.</source>
        <translation>Dina leveranser från Parcel-appen, uppdaterade automatiskt.</translation>
    </message>
    <message>
        <source>I have a 17TRACK account</source>
        <translation>Jag har ett 17TRACK-konto</translation>
    </message>
    <message>
        <source>Add tracking numbers here; 17TRACK finds the carrier and updates the status. Free for 200 deliveries.</source>
        <translation>Lägg till spårningsnummer här; 17TRACK hittar transportören och uppdaterar statusen. Gratis för 200 leveranser.</translation>
    </message>
    <message>
        <source>Just my tracking numbers</source>
        <translation>Bara mina spårningsnummer</translation>
    </message>
    <message>
        <source>No account. Keep your tracking numbers here and open each carrier&apos;s tracking page with one click.</source>
        <translation>Inget konto. Spara dina spårningsnummer här och öppna transportörens spårningssida med ett klick.</translation>
    </message>
</context>
<context>
    <name>SpeedWidget</name>
    <message>
        <source>Upload</source>
        <translation>Uppladdning</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nedladdning</translation>
    </message>
</context>
<context>
    <name>StatChartWidget</name>
    <message>
        <source>Memory</source>
        <translation>Minne</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Click for full system details</source>
        <translation>Klicka för alla systemdetaljer</translation>
    </message>
</context>
<context>
    <name>StockSearchPanel</name>
    <message>
        <source>Company or symbol, e.g. Tesla or TSLA</source>
        <translation>Företag eller symbol, t.ex. Tesla eller TSLA</translation>
    </message>
</context>
<context>
    <name>StockSymbolsPicker</name>
    <message>
        <source>Add Stock</source>
        <translation>Lägg till aktie</translation>
    </message>
    <message>
        <source>Each Stocks widget shows 4 stocks. You can add up to 4 Stocks widgets, each anywhere on the bar:</source>
        <translation>Varje Aktier-widget visar 4 aktier. Du kan lägga till upp till 4 Aktier-widgetar, var som helst i listen:</translation>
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
        <translation>Lägg till en aktie</translation>
    </message>
</context>
<context>
    <name>StocksPanel</name>
    <message>
        <source>Stocks</source>
        <translation>Aktier</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a stock symbol, such as AAPL.</extracomment>
        <translation>Ta bort %1</translation>
    </message>
    <message>
        <source>Add a stock: name or symbol</source>
        <translation>Lägg till en aktie: namn eller symbol</translation>
    </message>
</context>
<context>
    <name>StocksPanelModel</name>
    <message>
        <source>Loading…</source>
        <translation>Läser in…</translation>
    </message>
</context>
<context>
    <name>StocksService</name>
    <message>
        <source>Loading…</source>
        <translation>Läser in…</translation>
    </message>
    <message>
        <source>Add your Finnhub key</source>
        <translation>Lägg till din Finnhub-nyckel</translation>
    </message>
    <message>
        <source>Add symbols</source>
        <translation>Lägg till symboler</translation>
    </message>
    <message>
        <source>No data — check the key and symbols</source>
        <translation>Inga data — kontrollera nyckel och symboler</translation>
    </message>
    <message>
        <source>Data: Finnhub · US stocks and ETFs on the free plan · 4 stocks per widget</source>
        <translation>Data: Finnhub · amerikanska aktier och ETF:er i gratisplanen · 4 aktier per widget</translation>
    </message>
</context>
<context>
    <name>StocksWidget</name>
    <message>
        <source>Stocks</source>
        <translation>Aktier</translation>
    </message>
    <message>
        <source>Click to add or remove stocks</source>
        <translation>Klicka för att lägga till eller ta bort aktier</translation>
    </message>
</context>
<context>
    <name>StocksWidgetModel</name>
    <message>
        <source>Loading…</source>
        <translation>Läser in…</translation>
    </message>
</context>
<context>
    <name>StopwatchWidget</name>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
</context>
<context>
    <name>StorageModel</name>
    <message>
        <source>%1 free</source>
        <extracomment>%1 is an amount of disk space, such as “120 GB”.</extracomment>
        <translation>%1 ledigt</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>%1 is the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>av %1</translation>
    </message>
</context>
<context>
    <name>StorageWidget</name>
    <message>
        <source>Storage unavailable</source>
        <translation>Lagring otillgänglig</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagring</translation>
    </message>
    <message>
        <source>Space used on your system disk — click for disk usage</source>
        <translation>Använt utrymme på systemdisken — klicka för diskanvändning</translation>
    </message>
</context>
<context>
    <name>SuggestedAppsView</name>
    <message>
        <source>No suggestions yet — Tamsel learns as you use your computer.</source>
        <translation>Inga förslag än — Tamsel lär sig medan du använder datorn.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
</context>
<context>
    <name>SunModel</name>
    <message>
        <source>No sunrise or sunset today</source>
        <translation>Ingen soluppgång eller solnedgång idag</translation>
    </message>
    <message>
        <source>Today, from sunrise to sunset</source>
        <translation>Idag, från soluppgång till solnedgång</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1 % belyst</translation>
    </message>
    <message>
        <source>Tonight: %1, from sunset to sunrise</source>
        <extracomment>%1 is the moon phase&apos;s name, such as “Waxing Crescent”.</extracomment>
        <translation>Inatt: %1, från solnedgång till soluppgång</translation>
    </message>
</context>
<context>
    <name>SystemDetailMonitor</name>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>%1 cores · %2 performance + %3 efficiency</source>
        <extracomment>%1 is the number of CPU cores; %2 and %3 the numbers of performance and efficiency cores.</extracomment>
        <translation>%1 kärnor · %2 prestanda + %3 effektivitet</translation>
    </message>
    <message numerus="yes">
        <source>%n cores</source>
        <translation>
            <numerusform>%n kärna</numerusform>
            <numerusform>%n kärnor</numerusform>
        </translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisk</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalt</translation>
    </message>
</context>
<context>
    <name>SystemDetailView</name>
    <message>
        <source>Load %1 · Up %2</source>
        <extracomment>%1 is the load average, a number; %2 the time since start-up, such as “3 days”.</extracomment>
        <translation>Last %1 · Igång %2</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Minne</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the memory in use, %2 the total, such as “8 GB”.</extracomment>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Växlingsminne</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryck</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <extracomment>%1 is the free disk space, %2 the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>%1 ledigt av %2</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laddar</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>På batteri</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n cykel</numerusform>
            <numerusform>%n cykler</numerusform>
        </translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Toppprocesser</translation>
    </message>
    <message>
        <source>CPU · Memory</source>
        <translation>CPU · Minne</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Mäter…</translation>
    </message>
    <message>
        <source>Open System Monitor</source>
        <translation>Öppna Systemövervakare</translation>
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
        <translation>Kärna</translation>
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
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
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
        <translation>CPU, minne och batteri · klicka för all statistik</translation>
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
        <translation>Allt klart</translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>Todos</source>
        <translation>Att göra</translation>
    </message>
    <message>
        <source>Add a todo and press Enter</source>
        <translation>Lägg till en uppgift och tryck på Enter</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Rensa klara</translation>
    </message>
</context>
<context>
    <name>TodosWidget</name>
    <message>
        <source>Todos</source>
        <translation>Att göra</translation>
    </message>
</context>
<context>
    <name>TranslatePanel</name>
    <message>
        <source>Translate needs an offline translation engine (apertium) and a language pair installed.</source>
        <translation>Översätt behöver en installerad offline-översättningsmotor (apertium) och ett språkpar.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Översätt</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <translation>Kopiera översättning</translation>
    </message>
</context>
<context>
    <name>TranslatePanelModel</name>
    <message>
        <source>Couldn&apos;t translate: %1</source>
        <extracomment>%1 is the error message of the translation engine, a whole sentence.</extracomment>
        <translation>Kunde inte översätta: %1</translation>
    </message>
</context>
<context>
    <name>TranslateWidget</name>
    <message>
        <source>Translate</source>
        <translation>Översätt</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Kopierad text</translation>
    </message>
    <message>
        <source>Translate the copied text on this computer, offline</source>
        <translation>Översätt den kopierade texten på den här datorn, offline</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Show / Hide Tamsel</source>
        <translation>Visa / dölj Tamsel</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Add Widgets…</source>
        <translation>Lägg till widgetar…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sök efter uppdateringar…</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Avsluta Tamsel</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Ny profil från aktuell layout</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Hantera profiler…</translation>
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
        <translation>Avfärda</translation>
    </message>
    <message>
        <source>Charge these before you leave</source>
        <translation>Ladda de här innan du går</translation>
    </message>
</context>
<context>
    <name>TripBatteryAlerts</name>
    <message>
        <source>Dinner with friends</source>
        <translation>Middag med vänner</translation>
    </message>
    <message>
        <source>Your event</source>
        <translation>Din händelse</translation>
    </message>
    <message>
        <source>Charge your %1</source>
        <extracomment>%1 is a list of device names, such as “iPhone and AirPods”.</extracomment>
        <translation>Ladda: %1</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Middag</translation>
    </message>
    <message>
        <source>Test alert from Tamsel. Battery: %1.</source>
        <extracomment>%1 is a list of devices with their charge, such as “iPhone 42%”.</extracomment>
        <translation>Testavisering från Tamsel. Batteri: %1.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3. Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 a list of devices with their charge.</extracomment>
        <translation>Åk runt %1 till ”%2” kl. %3. Batteri: %4.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3 (about %4 min away). Battery: %5.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 the travel time in minutes, %5 a list of devices with their charge.</extracomment>
        <translation>Åk runt %1 till ”%2” kl. %3 (cirka %4 min bort). Batteri: %5.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 in %2 · leave %3</source>
        <extracomment>%1 is the event&apos;s title, %2 the time until it starts, such as “2 h”, %3 the time to leave.</extracomment>
        <translation>%1 om %2 · åk %3</translation>
    </message>
    <message>
        <source>Charge your devices</source>
        <translation>Ladda dina enheter</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2. Battery: %3.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 a list of devices with their charge.</extracomment>
        <translation>Gå runt %1 till din händelse kl. %2. Batteri: %3.</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2 (about %3 min away). Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 the travel time in minutes, %4 a list of devices with their charge.</extracomment>
        <translation>Gå runt %1 till din händelse kl. %2 (cirka %3 min bort). Batteri: %4.</translation>
    </message>
</context>
<context>
    <name>UVIndexModel</name>
    <message>
        <source>Low</source>
        <translation>Lågt</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Måttligt</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Högt</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Mycket högt</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremt</translation>
    </message>
    <message>
        <source>No UV data</source>
        <translation>Inga UV-data</translation>
    </message>
    <message>
        <source>UV · %1</source>
        <extracomment>%1 is the UV level&apos;s name, such as “Moderate”.</extracomment>
        <translation>UV · %1</translation>
    </message>
    <message>
        <source>Peak %1 · %2</source>
        <extracomment>%1 is the day&apos;s highest UV index, a number; %2 the time it is reached.</extracomment>
        <translation>Topp %1 · %2</translation>
    </message>
</context>
<context>
    <name>UVIndexWidget</name>
    <message>
        <source>Clear-sky UV index for your weather city, from MET Norway · sun protection is advised from 3</source>
        <translation>UV-index vid klar himmel för din väderstad, från MET Norway · solskydd rekommenderas från 3</translation>
    </message>
</context>
<context>
    <name>UnitCatalogue</name>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vikt</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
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
        <translation>Inget VPN är inställt på den här datorn. Lägg till ett i nätverksinställningarna eller installera appen från din VPN-leverantör.</translation>
    </message>
    <message>
        <source>Some VPN apps only connect from their own app.</source>
        <translation>Vissa VPN ansluter bara från sin egen app.</translation>
    </message>
    <message>
        <source>VPN Settings…</source>
        <translation>VPN-inställningar…</translation>
    </message>
</context>
<context>
    <name>VPNService</name>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Ansluter…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Kopplar från…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>Work VPN</source>
        <translation>Jobb-VPN</translation>
    </message>
    <message>
        <source>No VPN set up</source>
        <translation>Inget VPN inställt</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Kontrollerar…</translation>
    </message>
</context>
<context>
    <name>VPNWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Connect or disconnect the VPNs set up on this computer · click for all of them</source>
        <translation>Anslut eller koppla från VPN:erna på den här datorn · klicka för alla</translation>
    </message>
</context>
<context>
    <name>VoiceMemoRecorder</name>
    <message>
        <source>Saved · %1</source>
        <extracomment>%1 is the recording&apos;s length, such as “0:42”.</extracomment>
        <translation>Sparad · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Kunde inte börja spela in</translation>
    </message>
    <message>
        <source>No microphone access</source>
        <translation>Ingen åtkomst till mikrofonen</translation>
    </message>
    <message>
        <source>Click to record</source>
        <translation>Spela in</translation>
    </message>
</context>
<context>
    <name>VoiceMemoWidget</name>
    <message>
        <source>Record a voice memo</source>
        <translation>Spela in ett röstmemo</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Röstmemo</translation>
    </message>
    <message>
        <source>Show recordings in the file manager</source>
        <translation>Visa inspelningar i filhanteraren</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Stoppa och spara</translation>
    </message>
</context>
<context>
    <name>VolumeMixer</name>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Open Spotify or your music player to set its volume here, separately from the system volume.</source>
        <translation>Öppna Spotify eller din musikspelare för att ställa in dess volym här, skild från systemvolymen.</translation>
    </message>
    <message>
        <source>Music app volumes change only that app — a call in Zoom or another app keeps its volume.</source>
        <translation>Volymen för en musikapp ändrar bara den appen — ett samtal i Zoom eller en annan app behåller sin volym.</translation>
    </message>
</context>
<context>
    <name>WaterTracker</name>
    <message>
        <source>Time for some water</source>
        <translation>Dags för lite vatten</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n glasses</source>
        <extracomment>%1 is how many glasses were drunk today; %n is the daily goal.</extracomment>
        <translation>
            <numerusform>%1 av %n glas</numerusform>
            <numerusform>%1 av %n glas</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal reached today</source>
        <translation>Dagens mål nått</translation>
    </message>
    <message>
        <source>Next reminder %1</source>
        <extracomment>%1 is the time of the next reminder.</extracomment>
        <translation>Nästa påminnelse %1</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Påminnelser av</translation>
    </message>
    <message>
        <source>Glass %1 of %2 today. Click + on the Drink Water widget when you&apos;ve had it.</source>
        <extracomment>%1 is the glass&apos;s number today, %2 the daily goal in glasses.</extracomment>
        <translation>Glas %1 av %2 idag. Klicka på + i widgeten Drick vatten när du har druckit det.</translation>
    </message>
</context>
<context>
    <name>WaterWidget</name>
    <message>
        <source>Remove a Glass</source>
        <translation>Ta bort ett glas</translation>
    </message>
    <message>
        <source>Start Today Over</source>
        <translation>Börja om idag</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Påminnelser</translation>
    </message>
    <message>
        <source>I drank a glass of water</source>
        <translation>Jag drack ett glas vatten</translation>
    </message>
</context>
<context>
    <name>WeatherCityPicker</name>
    <message>
        <source>Weather city</source>
        <translation>Väderstad</translation>
    </message>
    <message>
        <source>Choose a city</source>
        <translation>Välj en stad</translation>
    </message>
    <message>
        <source>Search for a city</source>
        <translation>Sök efter en stad</translation>
    </message>
</context>
<context>
    <name>WeatherContent</name>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Väderdata från MET Norway</translation>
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
        <translation>Vind</translation>
    </message>
    <message>
        <source>%1 wind</source>
        <extracomment>%1 is a compass point, as in “NE wind”.</extracomment>
        <translation>Vind %1</translation>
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
        <translation>SV</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NV</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Läser in…</translation>
    </message>
    <message>
        <source>Set a city</source>
        <translation>Välj en stad</translation>
    </message>
    <message>
        <source>City not found</source>
        <translation>Staden hittades inte</translation>
    </message>
    <message>
        <source>Weather offline</source>
        <translation>Väder offline</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Weather data from MET Norway · click to refresh</source>
        <translation>Väderdata från MET Norway · klicka för att uppdatera</translation>
    </message>
</context>
<context>
    <name>WebSearchPanel</name>
    <message>
        <source>Search the web</source>
        <translation>Sök på webben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
</context>
<context>
    <name>WebSearchWidget</name>
    <message>
        <source>Search the web…</source>
        <translation>Sök på webben…</translation>
    </message>
    <message>
        <source>Search the web in your browser</source>
        <translation>Sök på webben i din webbläsare</translation>
    </message>
</context>
<context>
    <name>WeekWidget</name>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>The next 7 days; a dot marks days with events. Click to open your calendar app.</source>
        <translation>De kommande 7 dagarna; en prick markerar dagar med händelser. Klicka för att öppna kalenderappen.</translation>
    </message>
</context>
<context>
    <name>WidgetCategory</name>
    <message>
        <source>Clocks</source>
        <translation>Klockor</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produktivitet</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Väder</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Marknader</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Tools &amp; Files</source>
        <translation>Verktyg och filer</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryController</name>
    <message>
        <source>Add Widgets</source>
        <translation>Lägg till widgetar</translation>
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
        <translation>I din list — klicka för att ta bort</translation>
    </message>
    <message>
        <source>Click to add it to your bar</source>
        <translation>Klicka för att lägga till i din list</translation>
    </message>
    <message>
        <source>No widgets match “%1”.</source>
        <extracomment>%1 is the text typed in the search field.</extracomment>
        <translation>Inga widgetar matchar ”%1”.</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryView</name>
    <message>
        <source>Profile you&apos;re editing</source>
        <translation>Profil du redigerar</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Ny profil från aktuell layout</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Hantera profiler…</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgetar</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Search widgets</source>
        <translation>Sök widgetar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Order and Options…</source>
        <translation>Ordning och alternativ…</translation>
    </message>
    <message numerus="yes">
        <source>%n on your bar · click a widget to add or remove it</source>
        <translation>
            <numerusform>%n i din list · klicka på en widget för att lägga till eller ta bort den</numerusform>
            <numerusform>%n i din list · klicka på en widget för att lägga till eller ta bort den</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Clock</source>
        <translation>Klocka</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Världsklockor</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Väder</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Aktier</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Krypto topp 5</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Omvandlare</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Favoritappar</translation>
    </message>
    <message>
        <source>System Stats</source>
        <translation>Systemstatistik</translation>
    </message>
    <message>
        <source>Network Speed</source>
        <translation>Nätverkshastighet</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Enheternas batterier</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Snabbknappar</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Fokustimer</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Att göra</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Påminnelser</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Snabbanteckning</translation>
    </message>
    <message>
        <source>Quick Message / Email</source>
        <translation>Snabbmeddelande / e-post</translation>
    </message>
    <message>
        <source>Ask (on-device AI)</source>
        <translation>Fråga (lokal AI)</translation>
    </message>
    <message>
        <source>Amazon Deliveries</source>
        <translation>Amazon-leveranser</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Hämtningar</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Filhylla</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Färgväljare</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Urklippshistorik</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Spelas nu</translation>
    </message>
    <message>
        <source>Year Progress</source>
        <translation>Årets framsteg</translation>
    </message>
    <message>
        <source>Month Progress</source>
        <translation>Månadens framsteg</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Dagens framsteg</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Drick vatten</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Skärmdump</translation>
    </message>
    <message>
        <source>Recent Photos</source>
        <translation>Senaste foton</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Mikrofon av</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagring</translation>
    </message>
    <message>
        <source>ASCII Table</source>
        <translation>ASCII-tabell</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppur</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Röstmemo</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Ljudutgång</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Webbsökning</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Hitta filer</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Appväxlare</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bokmärken</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Timprognos</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vind</translation>
    </message>
    <message>
        <source>Sunrise &amp; Sunset</source>
        <translation>Soluppgång och solnedgång</translation>
    </message>
    <message>
        <source>CPU Chart</source>
        <translation>CPU-diagram</translation>
    </message>
    <message>
        <source>Memory Chart</source>
        <translation>Minnesdiagram</translation>
    </message>
    <message>
        <source>Network Chart</source>
        <translation>Nätverksdiagram</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Dagens agenda</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Nästa möte</translation>
    </message>
    <message>
        <source>Unread Mail</source>
        <translation>Oläst e-post</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Favoritkontakt</translation>
    </message>
    <message>
        <source>Stocks (Compact)</source>
        <translation>Aktier (kompakt)</translation>
    </message>
    <message>
        <source>Flip Clock</source>
        <translation>Vändklocka</translation>
    </message>
    <message>
        <source>Analog Clock (White)</source>
        <translation>Analog klocka (vit)</translation>
    </message>
    <message>
        <source>Analog Clock (Black)</source>
        <translation>Analog klocka (svart)</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>Nedladdningshastighet</translation>
    </message>
    <message>
        <source>Upload Speed</source>
        <translation>Uppladdningshastighet</translation>
    </message>
    <message>
        <source>Screen Mirroring</source>
        <translation>Skärmspegling</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Nedräkning</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Vanor</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Månfas</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-kod</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Batterihälsa</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Håll vaken</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Översätt</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI-användning</translation>
    </message>
    <message>
        <source>Stocks 2</source>
        <translation>Aktier 2</translation>
    </message>
    <message>
        <source>Stocks 3</source>
        <translation>Aktier 3</translation>
    </message>
    <message>
        <source>Stocks 4</source>
        <translation>Aktier 4</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Händelser</translation>
    </message>
    <message>
        <source>Analog Clock (White, small)</source>
        <translation>Analog klocka (vit, liten)</translation>
    </message>
    <message>
        <source>Analog Clock (Black, small)</source>
        <translation>Analog klocka (svart, liten)</translation>
    </message>
    <message>
        <source>Day Plan</source>
        <translation>Dagsplan</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda (no date)</source>
        <translation>Dagens agenda (utan datum)</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Leveranser</translation>
    </message>
    <message>
        <source>Your Year</source>
        <translation>Ditt år</translation>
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
        <translation>Dagsljus</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Natt</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>UV-index</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Next Holiday</source>
        <translation>Nästa helgdag</translation>
    </message>
    <message>
        <source>Site Status</source>
        <translation>Webbplatsstatus</translation>
    </message>
    <message>
        <source>Dev Tools</source>
        <translation>Utvecklarverktyg</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Drinkar</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsModel</name>
    <message>
        <source>Follows your stocks</source>
        <translation>Följer dina aktier</translation>
    </message>
    <message>
        <source>Follows your unfinished projects</source>
        <translation>Följer dina oavslutade projekt</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <extracomment>%1 is a list of hook file names.</extracomment>
        <translation>Saknas: %1</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Inte valt än</translation>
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
        <translation>Bara spårningsnummer</translation>
    </message>
    <message>
        <source>The first one set up</source>
        <translation>Den först inställda</translation>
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
        <translation>✓ Båda skripten hittades</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsSettings</name>
    <message>
        <source>On your bar — drag to reorder</source>
        <translation>I din list — dra för att ändra ordning</translation>
    </message>
    <message>
        <source>No widgets yet — add some on the Widgets page.</source>
        <translation>Inga widgetar än — lägg till några på sidan Widgetar.</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Ta bort från listen</translation>
    </message>
    <message>
        <source>Weather and clocks</source>
        <translation>Väder och klockor</translation>
    </message>
    <message>
        <source>Reminders list</source>
        <translation>Påminnelselista</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Alla listor</translation>
    </message>
    <message>
        <source>Default length</source>
        <translation>Standardlängd</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Turn on Do Not Disturb while the timer runs</source>
        <translation>Slå på Stör ej medan timern går</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb on</source>
        <translation>Skript som slår på Stör ej</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb off</source>
        <translation>Skript som slår av Stör ej</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Öppna skriptmappen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrollera</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Leveranser</translation>
    </message>
    <message>
        <source>Track deliveries with</source>
        <translation>Spåra leveranser med</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Parcel API-nyckel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>17TRACK API-nyckel</translation>
    </message>
    <message>
        <source>Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier&apos;s tracking page.</source>
        <translation>Parcel visar leveranserna från din Parcel-app. 17TRACK följer spårningsnumren du lägger till här (gratis för 200). Utan konto sparar Tamsel dina spårningsnummer och öppnar varje transportörs spårningssida.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Count unread mail in</source>
        <translation>Räkna oläst e-post i</translation>
    </message>
    <message>
        <source>Evolution and Thunderbird count as open while they run; Thunderbird&apos;s own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.</source>
        <translation>Evolution och Thunderbird räknas som öppna medan de körs; Thunderbirds egen räkning kan inte läsas utifrån. En Maildir söks i $MAILDIR, ~/Maildir och ~/.mail.</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Fokustimer</translation>
    </message>
    <message>
        <source>On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.</source>
        <translation>I GNOME fungerar de två skripten utan någon fil så länge de behåller sina standardnamn: Tamsel växlar Stör ej själv. På andra skrivbord, eller för att köra något eget, lägg en körbar fil med exakt det namnet i skriptmappen (~/.config/tamsel/hooks); den körs utan argument när timern startar eller stoppar.</translation>
    </message>
</context>
<context>
    <name>WidthHandle</name>
    <message>
        <source>Drag to change the width</source>
        <translation>Dra för att ändra bredden</translation>
    </message>
</context>
<context>
    <name>WindowListNote</name>
    <message>
        <source>This desktop doesn&apos;t share its list of windows.</source>
        <translation>Det här skrivbordet delar inte sin lista över fönster.</translation>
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
        <translation>Lägg till tidszoner i Inställningar</translation>
    </message>
    <message>
        <source>World Clocks · choose the cities in Settings → General</source>
        <translation>Världsklockor · välj städerna i Inställningar → Allmänt</translation>
    </message>
</context>
<context>
    <name>WorldClocksModel</name>
    <message numerus="yes">
        <source>Up to %n cities.</source>
        <translation>
            <numerusform>Upp till %n stad.</numerusform>
            <numerusform>Upp till %n städer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares a time zone with a city you already have.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1 har samma tidszon som en stad du redan har.</translation>
    </message>
    <message>
        <source>%1: time zone not found.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1: tidszonen hittades inte.</translation>
    </message>
</context>
<context>
    <name>WorldClocksPicker</name>
    <message>
        <source>Search for a city</source>
        <translation>Sök efter en stad</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Världsklockor</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Lägg till stad</translation>
    </message>
</context>
<context>
    <name>YourYearWidget</name>
    <message>
        <source>Your Year</source>
        <translation>Ditt år</translation>
    </message>
    <message>
        <source>Set your birthday</source>
        <translation>Ange din födelsedag</translation>
    </message>
</context>
</TS>
