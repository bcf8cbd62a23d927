<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AIProviderAPIs</name>
    <message>
        <source>Credits used on this key</source>
        <translation>Tegoed verbruikt met deze sleutel</translation>
    </message>
    <message>
        <source>of %1 limit</source>
        <extracomment>%1 is an amount of money, such as “$10.00”.</extracomment>
        <translation>van %1 limiet</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Resterend saldo</translation>
    </message>
    <message>
        <source>Couldn&apos;t read usage — check the key in Settings → AI Usage</source>
        <translation>Gebruik niet leesbaar — controleer de sleutel in Instellingen → AI-gebruik</translation>
    </message>
    <message>
        <source>Spent this month</source>
        <translation>Deze maand uitgegeven</translation>
    </message>
</context>
<context>
    <name>AIUsageDetails</name>
    <message>
        <source>AI Usage</source>
        <translation>AI-gebruik</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Use Claude Code or Codex on this computer, or add an API key in Settings → AI Usage.</source>
        <translation>Gebruik Claude Code of Codex op deze computer, of voeg een API-sleutel toe in Instellingen → AI-gebruik.</translation>
    </message>
    <message>
        <source>Claude Code and Codex figures come from their logs on this computer. Claude Code doesn&apos;t record its plan limit, so it shows the tokens in your current 5-hour session. API spending comes from each provider with your own key.</source>
        <translation>De cijfers van Claude Code en Codex komen uit hun logboeken op deze computer. Claude Code houdt de limiet van je abonnement niet bij, dus toont het de tokens van je huidige sessie van 5 uur. API-uitgaven komen van elke aanbieder via je eigen sleutel.</translation>
    </message>
    <message>
        <source>AI Usage Settings…</source>
        <translation>Instellingen AI-gebruik…</translation>
    </message>
</context>
<context>
    <name>AIUsageSettings</name>
    <message>
        <source>Read automatically</source>
        <translation>Automatisch gelezen</translation>
    </message>
    <message>
        <source>Claude Code — tokens in your current 5-hour session, from its logs on this computer</source>
        <translation>Claude Code — tokens in je huidige sessie van 5 uur, uit de logboeken op deze computer</translation>
    </message>
    <message>
        <source>Codex — % of your 5-hour and weekly ChatGPT plan limits, from its logs on this computer</source>
        <translation>Codex — % van je 5-uurs- en weeklimiet van het ChatGPT-abonnement, uit de logboeken op deze computer</translation>
    </message>
    <message>
        <source>Nothing to set up: they appear once you&apos;ve used Claude Code or Codex on this computer. Nothing is sent anywhere.</source>
        <translation>Niets in te stellen: ze verschijnen zodra je Claude Code of Codex op deze computer hebt gebruikt. Er wordt niets verstuurd.</translation>
    </message>
    <message>
        <source>API spending — with your own keys</source>
        <translation>API-uitgaven — met je eigen sleutels</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Gemini, and the message limits of the ChatGPT and Claude apps, aren&apos;t published through any official channel, so Tamsel can&apos;t show them.</source>
        <translation>Gemini en de berichtlimieten van de ChatGPT- en Claude-apps worden via geen enkel officieel kanaal gepubliceerd, dus Tamsel kan ze niet tonen.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>Local model server</source>
        <translation>Lokale modelserver</translation>
    </message>
    <message>
        <source>Ask uses a chat server on this computer. Leave the address empty to look where the common local model servers listen by default. The conversation never leaves this computer.</source>
        <translation>Vragen gebruikt een chatserver op deze computer. Laat het adres leeg om te zoeken waar de gangbare lokale modelservers standaard luisteren. Het gesprek verlaat deze computer nooit.</translation>
    </message>
    <message>
        <source>Only a server on this computer can be used: http://127.0.0.1 or http://localhost with its port.</source>
        <translation>Alleen een server op deze computer kan worden gebruikt: http://127.0.0.1 of http://localhost met zijn poort.</translation>
    </message>
    <message>
        <source>Keys are saved in your keyring and sent only to their own provider, to read your usage. Anthropic and OpenAI need an Admin key, which can read usage and cost reports.</source>
        <translation>Sleutels worden in je sleutelbos bewaard en alleen naar hun eigen aanbieder gestuurd om je gebruik te lezen. Anthropic en OpenAI vereisen een Admin-sleutel, die gebruiks- en kostenrapporten kan lezen.</translation>
    </message>
</context>
<context>
    <name>AIUsageSettingsModel</name>
    <message>
        <source>Anthropic Admin key</source>
        <translation>Anthropic Admin-sleutel</translation>
    </message>
    <message>
        <source>OpenAI Admin key</source>
        <translation>OpenAI Admin-sleutel</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>OpenRouter API-sleutel</translation>
    </message>
    <message>
        <source>DeepSeek API key</source>
        <translation>DeepSeek API-sleutel</translation>
    </message>
</context>
<context>
    <name>AIUsageWidget</name>
    <message>
        <source>AI Usage</source>
        <translation>AI-gebruik</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Nothing to show yet</source>
        <translation>Nog niets te tonen</translation>
    </message>
    <message>
        <source>Your AI plan limits and API spending — click for details</source>
        <translation>Je AI-limieten en API-uitgaven — klik voor details</translation>
    </message>
</context>
<context>
    <name>APIKeyField</name>
    <message>
        <source>Get Key</source>
        <translation>Sleutel halen</translation>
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
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch naar updates zoeken</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Naar updates zoeken…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Gegevensbronnen</translation>
    </message>
    <message>
        <source>Your desktop, with superpowers.</source>
        <translation>Je bureaublad, met superkrachten.</translation>
    </message>
</context>
<context>
    <name>AboutSettingsModel</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: %1 Exchange and CoinGecko · Exchange rates: Frankfurter (European Central Bank) · Translation: Apertium, on this computer.</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Weer: MET Norway (CC BY 4.0) · Aandelen: Finnhub · Crypto: %1 Exchange en CoinGecko · Wisselkoersen: Frankfurter (Europese Centrale Bank) · Vertaling: Apertium, op deze computer.</translation>
    </message>
</context>
<context>
    <name>AddToParcelForm</name>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Carrier, e.g. BRT, GLS, Poste, Amazon</source>
        <translation>Vervoerder, bijv. BRT, GLS, Poste, Amazon</translation>
    </message>
    <message>
        <source>Add to Parcel</source>
        <translation>Toevoegen aan Parcel</translation>
    </message>
    <message>
        <source>Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.</source>
        <translation>Parcel staat 20 toevoegingen per dag toe. De zending verschijnt in Parcel op al je apparaten.</translation>
    </message>
    <message>
        <source>ZIP or postal code (this carrier needs it)</source>
        <translation>Postcode (nodig voor deze vervoerder)</translation>
    </message>
</context>
<context>
    <name>AddToParcelFormModel</name>
    <message>
        <source>Carrier: %1</source>
        <extracomment>%1 is a parcel carrier&apos;s name, such as DHL.</extracomment>
        <translation>Vervoerder: %1</translation>
    </message>
</context>
<context>
    <name>AddTrackingForm</name>
    <message>
        <source>17TRACK recognizes the carrier from the number.</source>
        <translation>17TRACK herkent de vervoerder aan het nummer.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
<context>
    <name>AddTrackingFormModel</name>
    <message>
        <source>Other — find it on 17TRACK</source>
        <translation>Andere — zoeken op 17TRACK</translation>
    </message>
    <message>
        <source>That number is already in the list.</source>
        <translation>Dat nummer staat al in de lijst.</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Geen afspraken</translation>
    </message>
    <message numerus="yes">
        <source>%n more events</source>
        <translation>
            <numerusform>Nog %n afspraak</numerusform>
            <numerusform>Nog %n afspraken</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgendaTileModel</name>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Afspraak</translation>
    </message>
</context>
<context>
    <name>AgendaView</name>
    <message>
        <source>Open Calendar App</source>
        <translation>Agenda-app openen</translation>
    </message>
</context>
<context>
    <name>AgendaWidget</name>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Agenda van vandaag</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Verder niets vandaag</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>What&apos;s left today. Click to open your calendar app.</source>
        <translation>Wat er vandaag nog is. Klik om de agenda-app te openen.</translation>
    </message>
</context>
<context>
    <name>AirPodsWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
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
        <translation>De vertaalmachine is mislukt.</translation>
    </message>
    <message>
        <source>No language pair is installed for this target language: %1.</source>
        <extracomment>%1 is a language&apos;s name, as in “English”.</extracomment>
        <translation>Geen taalpaar geïnstalleerd voor deze doeltaal: %1.</translation>
    </message>
    <message>
        <source>No language pair %1 → %2 is installed.</source>
        <extracomment>%1 and %2 are language names, as in “English → German”.</extracomment>
        <translation>Geen taalpaar %1 → %2 geïnstalleerd.</translation>
    </message>
    <message>
        <source>The language of the text wasn&apos;t recognized.</source>
        <translation>De taal van de tekst werd niet herkend.</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>%1 is not on the bar, so its panel cannot open. Add it to the bar in Settings, under Widgets.</source>
        <extracomment>%1 is a widget&apos;s name, such as Quick Send or Ask</extracomment>
        <translation>‘%1’ staat niet op de balk, dus het paneel kan niet worden geopend. Voeg het toe aan de balk in Instellingen, onder Widgets.</translation>
    </message>
</context>
<context>
    <name>AppIconButton</name>
    <message>
        <source>Show in Folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message>
        <source>Remove from Tamsel</source>
        <translation>Verwijderen uit Tamsel</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Systeemstandaard</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Naar updates zoeken</translation>
    </message>
    <message>
        <source>Tamsel is updated together with your system&apos;s packages.</source>
        <translation>Tamsel wordt samen met de pakketten van je systeem bijgewerkt.</translation>
    </message>
    <message>
        <source>Use your system&apos;s software updates to get the latest version.</source>
        <translation>Gebruik de software-updates van je systeem voor de nieuwste versie.</translation>
    </message>
</context>
<context>
    <name>AppUsageTracker</name>
    <message>
        <source>Active %1</source>
        <extracomment>%1 is a duration, such as “2 h 5 min”.</extracomment>
        <translation>Actief %1</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n times</source>
        <translation>
            <numerusform>%n keer geopend</numerusform>
            <numerusform>%n keer geopend</numerusform>
        </translation>
    </message>
    <message>
        <source>Last used %1</source>
        <extracomment>%1 is a relative time, such as “2 days ago”.</extracomment>
        <translation>Laatst gebruikt %1</translation>
    </message>
</context>
<context>
    <name>AppVolumes</name>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>Color and size</source>
        <translation>Kleur en grootte</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Accentkleur</translation>
    </message>
    <message>
        <source>Tint widgets with the accent color</source>
        <translation>Widgets in de accentkleur kleuren</translation>
    </message>
    <message>
        <source>The calendar day, charts, the water glass, gauges and widget icons use your accent color. Gains and losses stay green and red.</source>
        <translation>De kalenderdag, grafieken, het waterglas, meters en widgetpictogrammen gebruiken je accentkleur. Winst en verlies blijven groen en rood.</translation>
    </message>
    <message>
        <source>Tint the whole bar with the accent color</source>
        <translation>De hele balk in de accentkleur kleuren</translation>
    </message>
    <message>
        <source>The bar&apos;s background takes your accent color: a deep shade on Dark, a pale one on Light, tinted glass on Glass and Liquid Glass.</source>
        <translation>De achtergrond van de balk krijgt je accentkleur: een diepe tint bij Donker, een lichte bij Licht, getint glas bij Glas en Vloeibaar glas.</translation>
    </message>
    <message>
        <source>When widgets don&apos;t fit</source>
        <translation>Als widgets niet passen</translation>
    </message>
    <message>
        <source>The bar gets smaller so every widget fits on the screen.</source>
        <translation>De balk wordt kleiner zodat alle widgets op het scherm passen.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Resizes the bar&apos;s box; you can also drag its edges</source>
        <translation>Wijzigt de grootte van de balk; je kunt ook aan de randen slepen</translation>
    </message>
    <message>
        <source>At the largest size the bar fills the width of its screen</source>
        <translation>Op de grootste stand vult de balk de breedte van het scherm</translation>
    </message>
    <message>
        <source>The bar keeps its size; scroll through the extra widgets with the touchpad or mouse wheel. With the position “Free — drag and resize”, the widgets always shrink to fit its box.</source>
        <translation>De balk houdt zijn grootte; scrol door de extra widgets met het touchpad of muiswiel. Met de positie ‘Vrij — slepen en vergroten’ worden de widgets altijd kleiner zodat ze in het kader passen.</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Your most-used apps</source>
        <translation>Je meestgebruikte apps</translation>
    </message>
    <message>
        <source>Based on how often you open each app and how long you use it. Stays on this computer.</source>
        <translation>Op basis van hoe vaak je elke app opent en hoe lang je die gebruikt. Blijft op deze computer.</translation>
    </message>
</context>
<context>
    <name>AppsSettings</name>
    <message>
        <source>You can also drop apps onto the widget.</source>
        <translation>Je kunt apps ook op de widget neerzetten.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Apps toevoegen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Suggested — your most-used apps</source>
        <translation>Voorgesteld — je meestgebruikte apps</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Toepassingen (*.desktop)</translation>
    </message>
</context>
<context>
    <name>AppsWidget</name>
    <message>
        <source>Drop apps here</source>
        <translation>Zet apps hier neer</translation>
    </message>
    <message>
        <source>Add your most-used apps</source>
        <translation>Voeg je meestgebruikte apps toe</translation>
    </message>
</context>
<context>
    <name>AsciiTable</name>
    <message>
        <source>Click a row to copy the character.</source>
        <translation>Klik op een rij om het teken te kopiëren.</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1 is the character or code that was copied, such as “0x7E”.</extracomment>
        <translation>%1 gekopieerd</translation>
    </message>
</context>
<context>
    <name>AsciiTableView</name>
    <message>
        <source>ASCII Table</source>
        <translation>ASCII-tabel</translation>
    </message>
    <message>
        <source>Control characters</source>
        <translation>Stuurtekens</translation>
    </message>
    <message>
        <source>Search: tilde, bracket, 7E, 126…</source>
        <translation>Zoeken: tilde, haakje, 7E, 126…</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Teken</translation>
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
        <translation>Oct</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Symbolen en codes</translation>
    </message>
    <message>
        <source>Every ASCII character with its decimal, hex, octal and HTML code</source>
        <translation>Elk ASCII-teken met zijn decimale, hexadecimale, octale en HTML-code</translation>
    </message>
</context>
<context>
    <name>AskAssistant</name>
    <message>
        <source>Ask needs an on-device language model, and none is installed.</source>
        <translation>Vragen heeft een lokaal taalmodel nodig en er is er geen geïnstalleerd.</translation>
    </message>
    <message>
        <source>This computer can&apos;t run the on-device language model.</source>
        <translation>Deze computer kan het lokale taalmodel niet draaien.</translation>
    </message>
    <message>
        <source>Turn on the on-device language model in its settings to use Ask.</source>
        <translation>Zet het lokale taalmodel aan in de instellingen om Vragen te gebruiken.</translation>
    </message>
    <message>
        <source>The on-device language model is still getting ready. Try again in a little while.</source>
        <translation>Het lokale taalmodel wordt nog voorbereid. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>The on-device language model isn&apos;t available right now.</source>
        <translation>Het lokale taalmodel is nu niet beschikbaar.</translation>
    </message>
    <message>
        <source>Ask isn&apos;t available.</source>
        <translation>Vragen is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Sorry, I couldn&apos;t answer that: %1</source>
        <extracomment>%1 is an error message, a whole sentence.</extracomment>
        <translation>Sorry, dat kon ik niet beantwoorden: %1</translation>
    </message>
</context>
<context>
    <name>AskView</name>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Vraag iets…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nieuwe chat</translation>
    </message>
</context>
<context>
    <name>AskWidget</name>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>On-device AI</source>
        <translation>Lokale AI</translation>
    </message>
    <message>
        <source>Ask an on-device AI · nothing leaves this computer</source>
        <translation>Vraag het een lokale AI · niets verlaat deze computer</translation>
    </message>
</context>
<context>
    <name>AudioDevice</name>
    <message>
        <source>Built-in</source>
        <translation>Ingebouwd</translation>
    </message>
</context>
<context>
    <name>AudioOutputWidget</name>
    <message>
        <source>Volume of Spotify and your music player, separate from the system volume</source>
        <translation>Volume van Spotify en je muziekspeler, los van het systeemvolume</translation>
    </message>
    <message>
        <source>Play sound on %1</source>
        <extracomment>%1 is the name of a sound output device, such as “Headphones”.</extracomment>
        <translation>Geluid afspelen via %1</translation>
    </message>
</context>
<context>
    <name>AudioOutputs</name>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Geen geluidsserver</translation>
    </message>
</context>
<context>
    <name>BarContextMenu</name>
    <message>
        <source>Add Widgets…</source>
        <translation>Widgets toevoegen…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Hide Tamsel</source>
        <translation>Tamsel verbergen</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Tamsel afsluiten</translation>
    </message>
</context>
<context>
    <name>BatteryHealth</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Onderhoud aanbevolen</translation>
    </message>
</context>
<context>
    <name>BatteryHealthModel</name>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n cyclus</numerusform>
            <numerusform>%n cycli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryHealthWidget</name>
    <message>
        <source>No battery in this computer</source>
        <translation>Geen accu</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Accuconditie</translation>
    </message>
    <message>
        <source>Capacity left compared with a new battery, and charge cycles. Click for power settings.</source>
        <translation>Resterende capaciteit vergeleken met een nieuwe accu, en laadcycli. Klik voor de energie-instellingen.</translation>
    </message>
</context>
<context>
    <name>BirthdayEditor</name>
    <message>
        <source>Your Year</source>
        <translation>Jouw jaar</translation>
    </message>
    <message>
        <source>Your year starts on your birthday. Each dot is a week since then.</source>
        <translation>Jouw jaar begint op je verjaardag. Elke stip is een week sindsdien.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Verjaardag</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>BookmarksEditor</name>
    <message>
        <source>Bookmarks</source>
        <translation>Bladwijzers</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>The first 5 appear in the widget.</source>
        <translation>De eerste 5 verschijnen in de widget.</translation>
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
        <translation>Bladwijzers toevoegen</translation>
    </message>
    <message>
        <source>Edit bookmarks</source>
        <translation>Bladwijzers bewerken</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Today&apos;s events · click for the agenda</source>
        <translation>Afspraken vandaag · klik voor de agenda</translation>
    </message>
</context>
<context>
    <name>CalendarWidgetModel</name>
    <message>
        <source>Untitled</source>
        <translation>Zonder titel</translation>
    </message>
    <message>
        <source>No more events</source>
        <translation>Geen afspraken meer</translation>
    </message>
    <message>
        <source>for today</source>
        <translation>voor vandaag</translation>
    </message>
    <message>
        <source>%1 · in %2 min</source>
        <extracomment>%1 is the event&apos;s start time, %2 a number of minutes until it starts.</extracomment>
        <translation>%1 · over %2 min</translation>
    </message>
    <message>
        <source>Now · until %1</source>
        <extracomment>%1 is the time the event ends.</extracomment>
        <translation>Nu · tot %1</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Klembordgeschiedenis</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Copied text appears here.</source>
        <translation>Gekopieerde tekst verschijnt hier.</translation>
    </message>
</context>
<context>
    <name>ClipboardWidget</name>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nog niets gekopieerd</translation>
    </message>
    <message>
        <source>Click to see recent copies · click an item to copy it again</source>
        <translation>Klik voor recente kopieën · klik op een item om het opnieuw te kopiëren</translation>
    </message>
</context>
<context>
    <name>ColorDetailView</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color format&apos;s name, such as HEX or RGB.</extracomment>
        <translation>%1 kopiëren</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Kleur verwijderen</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Pick a color anywhere on screen; its hex code is copied</source>
        <translation>Kies ergens op het scherm een kleur; de hexcode wordt gekopieerd</translation>
    </message>
    <message>
        <source>Color picking isn&apos;t available on this desktop</source>
        <translation>Kleurkiezen is niet beschikbaar op deze desktop</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Kleurkiezer</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Kleur kiezen</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>%1 · click for details</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 · klik voor details</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 kopiëren</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Kleur verwijderen</translation>
    </message>
    <message>
        <source>Delete this color</source>
        <translation>Deze kleur verwijderen</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Favorite Contact</source>
        <translation>Favoriet contact</translation>
    </message>
    <message>
        <source>Tamsel can&apos;t read your contacts. Add them to your desktop&apos;s address book (Contacts), or put vCard files in ~/.local/share/contacts.</source>
        <translation>Tamsel kan je contacten niet lezen. Voeg ze toe aan het adresboek van je desktop (Contacten) of zet vCard-bestanden in ~/.local/share/contacts.</translation>
    </message>
    <message>
        <source>Name, phone or email</source>
        <translation>Naam, telefoon of e-mail</translation>
    </message>
</context>
<context>
    <name>ContactWidget</name>
    <message>
        <source>Call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Call: %1”.</extracomment>
        <translation>%1 bellen</translation>
    </message>
    <message>
        <source>Video call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Video call: %1”.</extracomment>
        <translation>Videobellen met %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Message: %1”.</extracomment>
        <translation>Bericht aan %1</translation>
    </message>
    <message>
        <source>Email %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Email: %1”.</extracomment>
        <translation>E-mail aan %1</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Favoriet contact</translation>
    </message>
    <message>
        <source>Choose someone</source>
        <translation>Kies iemand</translation>
    </message>
    <message>
        <source>Choose Contact…</source>
        <translation>Contact kiezen…</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Contact verwijderen</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Currency &amp; units</source>
        <translation>Valuta en eenheden</translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation>1 %1 = %2 %3</translation>
    </message>
    <message>
        <source>Loading rate…</source>
        <translation>Koers laden…</translation>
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
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>European Central Bank rates via Frankfurter</source>
        <translation>Koersen van de Europese Centrale Bank via Frankfurter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Soort</translation>
    </message>
</context>
<context>
    <name>ConverterWidget</name>
    <message>
        <source>Convert</source>
        <translation>Omrekenen</translation>
    </message>
    <message>
        <source>Convert currencies and units</source>
        <translation>Valuta en eenheden omrekenen</translation>
    </message>
</context>
<context>
    <name>CountdownEditor</name>
    <message>
        <source>Countdown</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>What are you counting down to?</source>
        <translation>Waar tel je naar af?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Clear Countdown</source>
        <translation>Aftellen wissen</translation>
    </message>
</context>
<context>
    <name>CountdownModel</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 dag geleden</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>Today!</source>
        <translation>Vandaag!</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>Summer vacation</source>
        <translation>Zomervakantie</translation>
    </message>
</context>
<context>
    <name>CountdownWidget</name>
    <message>
        <source>Countdown</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>Set a date</source>
        <translation>Kies een datum</translation>
    </message>
    <message>
        <source>Days left until something you&apos;re looking forward to</source>
        <translation>Dagen tot iets waar je naar uitkijkt</translation>
    </message>
</context>
<context>
    <name>CryptoService</name>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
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
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Top 5 cryptocurrencies · click for details</source>
        <translation>Top 5 cryptomunten · klik voor details</translation>
    </message>
</context>
<context>
    <name>CryptoWidgetModel</name>
    <message>
        <source>Crypto Top 5 · %1</source>
        <extracomment>%1 is the ranking&apos;s name, such as “Market cap”.</extracomment>
        <translation>Crypto Top 5 · %1</translation>
    </message>
    <message>
        <source>Powered by CoinGecko · USD</source>
        <translation>Gegevens van CoinGecko · USD</translation>
    </message>
    <message>
        <source>Market data: %1 Exchange · USD</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Marktgegevens: %1 Exchange · USD</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
</context>
<context>
    <name>DateWidget</name>
    <message>
        <source>Today — click to open your calendar app</source>
        <translation>Vandaag — klik om de agenda-app te openen</translation>
    </message>
</context>
<context>
    <name>DayPlanModel</name>
    <message>
        <source>Event</source>
        <translation>Afspraak</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <translation>Niets gepland vandaag</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Klaar voor vandaag</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 afspraak</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n afspraak</numerusform>
            <numerusform>%n afspraken</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayPlanWidget</name>
    <message>
        <source>Day Plan</source>
        <translation>Dagplanning</translation>
    </message>
    <message>
        <source>Your day — click for the full agenda</source>
        <translation>Je dag — klik voor de volledige agenda</translation>
    </message>
</context>
<context>
    <name>Deliveries</name>
    <message>
        <source>Waiting for the first update</source>
        <translation>Wachten op de eerste update</translation>
    </message>
    <message>
        <source>Tracking numbers</source>
        <translation>Trackingnummers</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>verwacht %1</translation>
    </message>
</context>
<context>
    <name>DeliveriesModel</name>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Set up tracking</source>
        <translation>Tracking instellen</translation>
    </message>
    <message>
        <source>Add your Parcel key</source>
        <translation>Voeg je Parcel-sleutel toe</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Geen actieve zendingen</translation>
    </message>
    <message>
        <source>Add a tracking number</source>
        <translation>Voeg een trackingnummer toe</translation>
    </message>
    <message>
        <source>Add your 17TRACK key</source>
        <translation>Voeg je 17TRACK-sleutel toe</translation>
    </message>
    <message>
        <source>No deliveries in Parcel.</source>
        <translation>Geen zendingen in Parcel.</translation>
    </message>
    <message>
        <source>Add a tracking number to start.</source>
        <translation>Voeg een trackingnummer toe om te beginnen.</translation>
    </message>
    <message>
        <source>From Parcel · updated %1</source>
        <extracomment>%1 is the time of the last update, or “never”.</extracomment>
        <translation>Uit Parcel · bijgewerkt %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>From 17TRACK · checked every 30 minutes</source>
        <translation>Uit 17TRACK · elke 30 minuten gecontroleerd</translation>
    </message>
    <message>
        <source>Click a delivery, then Open Tracking to see it on the carrier&apos;s site</source>
        <translation>Klik op een zending en dan op Tracking openen om die op de site van de vervoerder te zien</translation>
    </message>
</context>
<context>
    <name>DeliveriesPanel</name>
    <message>
        <source>Deliveries</source>
        <translation>Zendingen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
<context>
    <name>DeliveriesWidget</name>
    <message>
        <source>Deliveries</source>
        <translation>Zendingen</translation>
    </message>
    <message>
        <source>Your deliveries — click to see them all or add one</source>
        <translation>Je zendingen — klik om ze allemaal te zien of er een toe te voegen</translation>
    </message>
</context>
<context>
    <name>DeliveryDetail</name>
    <message>
        <source>Copy tracking number</source>
        <translation>Trackingnummer kopiëren</translation>
    </message>
    <message>
        <source>Open Tracking</source>
        <translation>Tracking openen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Team standup</source>
        <translation>Teamoverleg</translation>
    </message>
    <message>
        <source>Client call</source>
        <translation>Klantgesprek</translation>
    </message>
    <message>
        <source>Gym</source>
        <translation>Sportschool</translation>
    </message>
    <message>
        <source>Dinner with friends</source>
        <translation>Etentje met vrienden</translation>
    </message>
    <message>
        <source>Dentist</source>
        <translation>Tandarts</translation>
    </message>
    <message>
        <source>Flight to Rome</source>
        <translation>Vlucht naar Rome</translation>
    </message>
    <message>
        <source>Linate Airport</source>
        <translation>Luchthaven Linate</translation>
    </message>
    <message>
        <source>Product launch</source>
        <translation>Productlancering</translation>
    </message>
    <message>
        <source>Send the invoice</source>
        <translation>Factuur versturen</translation>
    </message>
    <message>
        <source>Call the bank</source>
        <translation>Bank bellen</translation>
    </message>
    <message>
        <source>Buy flowers</source>
        <translation>Bloemen kopen</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Paspoort verlengen</translation>
    </message>
</context>
<context>
    <name>DevTools</name>
    <message>
        <source>Type a number of seconds</source>
        <translation>Typ een aantal seconden</translation>
    </message>
</context>
<context>
    <name>DevToolsPanel</name>
    <message>
        <source>Tool</source>
        <translation>Hulpmiddel</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Nieuwe UUID</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbolen</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Decoderen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Unix seconds; empty means now</source>
        <translation>Unix-seconden; leeg = nu</translation>
    </message>
</context>
<context>
    <name>DevToolsPanelModel</name>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix-tijd</translation>
    </message>
    <message>
        <source>Not valid Base64</source>
        <translation>Geen geldige Base64</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>Geen geldige JSON</translation>
    </message>
</context>
<context>
    <name>DevToolsWidget</name>
    <message>
        <source>Dev Tools</source>
        <translation>Ontwikkelaarstools</translation>
    </message>
    <message>
        <source>UUID, hash, Base64…</source>
        <translation>UUID, hash, Base64…</translation>
    </message>
    <message>
        <source>Generate UUIDs and passwords, encode Base64, hash, format JSON and convert timestamps · works offline</source>
        <translation>UUID&apos;s en wachtwoorden maken, Base64 coderen, hashen, JSON opmaken en tijdstempels omzetten · werkt offline</translation>
    </message>
</context>
<context>
    <name>DevicesDetailView</name>
    <message>
        <source>Device Batteries</source>
        <translation>Accu&apos;s van apparaten</translation>
    </message>
    <message>
        <source>How to set up</source>
        <translation>Zo stel je het in</translation>
    </message>
    <message>
        <source>&lt;b&gt;iPhone, iPad and Apple Watch:&lt;/b&gt; connect the iPhone to this computer with a cable once and tap “Trust”. Phones that usbmuxd also finds on the network are read over Wi-Fi as well.</source>
        <translation>&lt;b&gt;iPhone, iPad en Apple Watch:&lt;/b&gt; sluit de iPhone één keer met een kabel op deze computer aan en tik op ‘Vertrouw’. Telefoons die usbmuxd ook op het netwerk vindt, worden ook via wifi gelezen.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Tamsel reads it, and the Apple Watch paired with it, every 2 minutes while it answers over the cable or Wi-Fi. iPhones off the charger often stop answering over Wi-Fi; Tamsel then shows the last level it read, grayed out, with when it was read.</source>
        <translation>Tamsel leest hem, en de gekoppelde Apple Watch, elke 2 minuten zolang hij via kabel of wifi antwoordt. iPhones die niet laden, antwoorden via wifi vaak niet meer; Tamsel toont dan het laatst gelezen niveau, grijs, met het tijdstip.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headphones, mice and keyboards&lt;/b&gt; show up by themselves while connected over Bluetooth, if they report their battery level.</source>
        <translation>&lt;b&gt;Koptelefoons, muizen en toetsenborden&lt;/b&gt; verschijnen vanzelf zolang ze via Bluetooth verbonden zijn, als ze hun batterijniveau doorgeven.</translation>
    </message>
</context>
<context>
    <name>DevicesRules</name>
    <message>
        <source>%1 · %2% when last read, %3</source>
        <extracomment>%1 is a device&apos;s name, %2 its charge in percent, %3 a relative time, such as “5 minutes ago”.</extracomment>
        <translation>%1 · %2% bij laatste lezing, %3</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Bijgewerkt %1</translation>
    </message>
    <message>
        <source>Not connected · last read %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Niet verbonden · laatst gelezen %1</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Click to set up</source>
        <translation>Klik om in te stellen</translation>
    </message>
</context>
<context>
    <name>DotProgressModel</name>
    <message>
        <source>Week %1 of 52</source>
        <extracomment>%1 is the week&apos;s number in the year.</extracomment>
        <translation>Week %1 van 52</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <extracomment>%1 is the day&apos;s number in the month, %2 how many days the month has.</extracomment>
        <translation>Dag %1 van %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Hour %1 of 24</source>
        <extracomment>%1 is the hour&apos;s number in the day.</extracomment>
        <translation>Uur %1 van 24</translation>
    </message>
    <message>
        <source>Your year · %1</source>
        <extracomment>%1 is the user&apos;s age in years, a bare number.</extracomment>
        <translation>Jouw jaar · %1</translation>
    </message>
    <message>
        <source>Week %1 of your year · Happy birthday!</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday.</extracomment>
        <translation>Week %1 van jouw jaar · Gefeliciteerd!</translation>
    </message>
    <message numerus="yes">
        <source>Week %1 of your year · %n days to your birthday</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday; %n the days until the next one.</extracomment>
        <translation>
            <numerusform>Week %1 van jouw jaar · nog %n dag tot je verjaardag</numerusform>
            <numerusform>Week %1 van jouw jaar · nog %n dagen tot je verjaardag</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsWidget</name>
    <message>
        <source>Open Downloads</source>
        <translation>Downloads openen</translation>
    </message>
    <message>
        <source>No downloads</source>
        <translation>Geen downloads</translation>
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
        <translation>Wijn</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Sterke drank</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Cocktail</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 vandaag</translation>
    </message>
    <message>
        <source>%1 of %2 this week</source>
        <extracomment>%1 is the number of drinks this week, %2 the weekly limit.</extracomment>
        <translation>%1 van %2 deze week</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 deze week</translation>
    </message>
    <message>
        <source>Weekly limit: none</source>
        <translation>Weeklimiet: geen</translation>
    </message>
    <message>
        <source>Weekly limit: %1</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Weeklimiet: %1</translation>
    </message>
    <message>
        <source>Log a drink (%1)</source>
        <extracomment>%1 is a kind of drink, such as “Beer”.</extracomment>
        <translation>Drankje noteren (%1)</translation>
    </message>
</context>
<context>
    <name>DrinksPanel</name>
    <message>
        <source>Drinks</source>
        <translation>Drankjes</translation>
    </message>
    <message>
        <source>One drink is a beer, a glass of wine, a shot or a cocktail. Your log stays on this computer.</source>
        <translation>Eén drankje is een bier, een glas wijn, een shotje of een cocktail. Je logboek blijft op deze computer.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
</context>
<context>
    <name>DrinksWidget</name>
    <message>
        <source>Remove Last Drink</source>
        <translation>Laatste drankje verwijderen</translation>
    </message>
    <message>
        <source>Drinks you log today and this week · click for the week and your limit</source>
        <translation>Drankjes die je vandaag en deze week noteert · klik voor de week en je limiet</translation>
    </message>
</context>
<context>
    <name>EditableTile</name>
    <message>
        <source>Drag to move it</source>
        <translation>Sleep om te verplaatsen</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Verwijderen uit de balk</translation>
    </message>
</context>
<context>
    <name>EmojiEditor</name>
    <message>
        <source>Favorite Emoji</source>
        <translation>Favoriete emoji</translation>
    </message>
    <message>
        <source>Type or paste emoji</source>
        <translation>Typ of plak emoji</translation>
    </message>
    <message>
        <source>The first 9 appear in the widget. Click one there to copy it.</source>
        <translation>De eerste 9 verschijnen in de widget. Klik daar op een emoji om die te kopiëren.</translation>
    </message>
    <message>
        <source>Character Map…</source>
        <translation>Tekenkaart…</translation>
    </message>
</context>
<context>
    <name>EmojiWidget</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is an emoji character.</extracomment>
        <translation>%1 kopiëren</translation>
    </message>
    <message>
        <source>Edit your favorite emoji</source>
        <translation>Favoriete emoji bewerken</translation>
    </message>
</context>
<context>
    <name>EventKitService</name>
    <message>
        <source>No calendar found</source>
        <extracomment>Neither the calendar server nor a calendar folder was found.</extracomment>
        <translation>Geen agenda gevonden</translation>
    </message>
    <message>
        <source>Calendar can&apos;t be read</source>
        <extracomment>The calendar server refused, or the calendar folder is unreadable.</extracomment>
        <translation>Agenda kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Click to look again</source>
        <extracomment>A click searches for the calendar server and the calendar folder again.</extracomment>
        <translation>Klik om opnieuw te zoeken</translation>
    </message>
    <message>
        <source>Click to open your calendar app</source>
        <extracomment>A click opens the desktop&apos;s default calendar program, where calendars are set up.</extracomment>
        <translation>Klik om de agenda-app te openen</translation>
    </message>
</context>
<context>
    <name>FileIconButton</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Verwijderen van plank</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Type at least 2 letters.</source>
        <translation>Typ minstens 2 letters.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>No files found.</source>
        <translation>Geen bestanden gevonden.</translation>
    </message>
</context>
<context>
    <name>FileSearchPanel</name>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Click to open · Ctrl+click to show in its folder</source>
        <translation>Klik om te openen · Ctrl+klik om in de map te tonen</translation>
    </message>
</context>
<context>
    <name>FileSearchWidget</name>
    <message>
        <source>Find files…</source>
        <translation>Bestanden zoeken…</translation>
    </message>
    <message>
        <source>Find files by name in your home folder</source>
        <translation>Zoek bestanden op naam in je persoonlijke map</translation>
    </message>
</context>
<context>
    <name>FileShelfWidget</name>
    <message>
        <source>Clear Shelf</source>
        <translation>Plank leegmaken</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Bestandsplank</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Zet bestanden hier neer</translation>
    </message>
    <message>
        <source>Drop files to keep them handy · drag them out to use them</source>
        <translation>Zet bestanden neer om ze bij de hand te houden · sleep ze weg om ze te gebruiken</translation>
    </message>
</context>
<context>
    <name>FocusDurationView</name>
    <message>
        <source>Focus length</source>
        <translation>Focusduur</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Do Not Disturb turns on while the timer runs</source>
        <translation>Niet storen staat aan zolang de timer loopt</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Focus starten</translation>
    </message>
</context>
<context>
    <name>FocusTimerModel</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Aangepast…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
</context>
<context>
    <name>FocusTimerWidget</name>
    <message>
        <source>Start or pause</source>
        <translation>Starten of pauzeren</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Tijd instellen</translation>
    </message>
    <message>
        <source>Choose how long to focus</source>
        <translation>Kies hoe lang je wilt focussen</translation>
    </message>
</context>
<context>
    <name>FreeformHandles</name>
    <message>
        <source>Drag to move · drag an edge or corner to resize</source>
        <translation>Sleep om te verplaatsen · sleep een rand of hoek om de grootte te wijzigen</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Launch Tamsel at login</source>
        <translation>Tamsel starten bij aanmelden</translation>
    </message>
    <message>
        <source>Tamsel starts in the tray and shows the bar when you sign in.</source>
        <translation>Tamsel start in het systeemvak en toont de balk als je je aanmeldt.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Pictogram in systeemvak tonen</translation>
    </message>
    <message>
        <source>When it&apos;s hidden, right-click the bar to open Settings.</source>
        <translation>Als het verborgen is, klik je met rechts op de balk om Instellingen te openen.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System Default follows the language set for your desktop in its settings (Region &amp; Language).</source>
        <translation>Systeemstandaard volgt de taal die voor je desktop is ingesteld (Regio en taal).</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>When you set the dock to hide automatically in your desktop&apos;s settings, the bar moves to the bottom edge; when you turn that off, it goes back where it was.</source>
        <translation>Als je het dock in de desktopinstellingen automatisch laat verbergen, gaat de balk naar de onderrand; zet je dat uit, dan keert hij terug naar zijn plek.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Drag the bar to any screen.</source>
        <translation>Sleep de balk naar een willekeurig scherm.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Beeldscherm</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Hoofdbeeldscherm</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Automatisch verbergen</translation>
    </message>
    <message>
        <source>The bar appears when the mouse touches its screen edge.</source>
        <translation>De balk verschijnt als de muis de schermrand raakt.</translation>
    </message>
    <message>
        <source>Automatic width</source>
        <translation>Automatische breedte</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Breedte van de balk</translation>
    </message>
    <message>
        <source>Restart Tamsel to change the language?</source>
        <translation>Tamsel herstarten om de taal te wijzigen?</translation>
    </message>
    <message>
        <source>Tamsel switches to the new language the next time it opens.</source>
        <translation>Tamsel gebruikt de nieuwe taal de volgende keer dat het opent.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu herstarten</translation>
    </message>
    <message>
        <source>Through the desktop&apos;s shortcuts portal</source>
        <translation>Via het sneltoetsenportaal van de werkomgeving</translation>
    </message>
    <message>
        <source>Through X11 key grabs</source>
        <translation>Via X11-toetsvangst</translation>
    </message>
    <message>
        <source>This desktop lets no program set global keys. In its own keyboard shortcut settings, bind keys to the commands tamsel --toggle-bar, tamsel --show-quick-send and tamsel --show-ask.</source>
        <translation>Deze werkomgeving laat geen enkel programma globale toetsen instellen. Koppel in haar eigen instellingen voor sneltoetsen toetsen aan de opdrachten tamsel --toggle-bar, tamsel --show-quick-send en tamsel --show-ask.</translation>
    </message>
    <message>
        <source>Take the dock&apos;s place when it hides</source>
        <translation>De plek van het dock innemen als het zich verbergt</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcut dialog was cancelled or refused, so the keys are not set. Turn Keyboard shortcuts off and on to be asked again.</source>
        <translation>Het sneltoetsvenster van de werkomgeving is geannuleerd of geweigerd, dus de toetsen zijn niet ingesteld. Zet ‘Sneltoetsen’ uit en weer aan om opnieuw gevraagd te worden.</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcuts portal did not set the keys. Turn Keyboard shortcuts off and on to try again.</source>
        <translation>Het sneltoetsenportaal van de werkomgeving heeft de toetsen niet ingesteld. Zet ‘Sneltoetsen’ uit en weer aan om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Alt+Super+L shows or hides the bar · Alt+Super+M opens a quick message · Alt+Super+I opens Ask</source>
        <translation>Alt+Super+L toont of verbergt de balk · Alt+Super+M opent een snel bericht · Alt+Super+I opent Vragen</translation>
    </message>
</context>
<context>
    <name>HabitsEditor</name>
    <message>
        <source>Habits</source>
        <translation>Gewoonten</translation>
    </message>
    <message>
        <source>New habit, e.g. Read 20 minutes</source>
        <translation>Nieuwe gewoonte, bijv. 20 minuten lezen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>The first 3 appear in the widget, with the last 7 days. Click today&apos;s dot when you&apos;ve done it.</source>
        <translation>De eerste 3 verschijnen in de widget, met de laatste 7 dagen. Klik op de stip van vandaag als het gelukt is.</translation>
    </message>
</context>
<context>
    <name>HabitsModel</name>
    <message>
        <source>Read 20 minutes</source>
        <translation>20 minuten lezen</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Wandelen</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Rekken</translation>
    </message>
    <message>
        <source>Today — click to mark done</source>
        <translation>Vandaag — klik om af te vinken</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsWidget</name>
    <message>
        <source>Edit Habits…</source>
        <translation>Gewoonten bewerken…</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Gewoonten</translation>
    </message>
    <message>
        <source>Add a habit</source>
        <translation>Voeg een gewoonte toe</translation>
    </message>
</context>
<context>
    <name>Headphones</name>
    <message>
        <source>Disconnecting…</source>
        <translation>Verbinding verbreken…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>No headphones paired</source>
        <translation>Geen koptelefoon gekoppeld</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
</context>
<context>
    <name>HintTile</name>
    <message>
        <source>Right-click → Settings to add widgets</source>
        <translation>Rechtsklik → Instellingen om widgets toe te voegen</translation>
    </message>
</context>
<context>
    <name>HolidayPanel</name>
    <message>
        <source>Public holidays · %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Feestdagen · %1</translation>
    </message>
    <message>
        <source>Holidays from Nager.Date, for the region set in your system&apos;s language and region settings.</source>
        <translation>Feestdagen van Nager.Date, voor de regio uit de taal- en regio-instellingen van je systeem.</translation>
    </message>
</context>
<context>
    <name>HolidayService</name>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message numerus="yes">
        <source>In %n days · %1</source>
        <extracomment>%1 is the holiday&apos;s date, such as “Mon 6 May”; %n the days until it.</extracomment>
        <translation>
            <numerusform>Over %n dag · %1</numerusform>
            <numerusform>Over %n dagen · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No holidays listed: %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Geen feestdagen bekend: %1</translation>
    </message>
</context>
<context>
    <name>HolidayWidget</name>
    <message>
        <source>The next public holiday where you live · click for the next ones</source>
        <translation>De volgende feestdag waar je woont · klik voor de volgende</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <source>Show or hide the bar</source>
        <translation>Balk tonen of verbergen</translation>
    </message>
    <message>
        <source>Quick message</source>
        <translation>Snel bericht</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
</context>
<context>
    <name>IPAddressPanel</name>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Openbaar IP</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Lokaal IP</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latentie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>IPAddressWidget</name>
    <message>
        <source>Your public IP and the country the internet sees · click for details</source>
        <translation>Je openbare IP en het land dat het internet ziet · klik voor details</translation>
    </message>
</context>
<context>
    <name>InfoRow</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
</context>
<context>
    <name>JoinButton</name>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Keep Awake: off</source>
        <translation>Wakker houden: uit</translation>
    </message>
    <message>
        <source>Awake until you stop it</source>
        <translation>Wakker tot je het stopt</translation>
    </message>
    <message>
        <source>Awake until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Wakker tot %1</translation>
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
        <translation>1 u</translation>
    </message>
    <message>
        <source>2h</source>
        <extracomment>A button: 2 hours, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>2 u</translation>
    </message>
    <message>
        <source>Keep the display from sleeping for a while</source>
        <translation>Voorkom een tijdje dat het scherm in slaapstand gaat</translation>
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
        <translation>Parcel koppelen</translation>
    </message>
    <message>
        <source>Connect 17TRACK</source>
        <translation>17TRACK koppelen</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Parcel API-sleutel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>17TRACK API-sleutel</translation>
    </message>
    <message>
        <source>Get your key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Haal je sleutel op %1</translation>
    </message>
    <message>
        <source>Get a free key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Haal een gratis sleutel op %1</translation>
    </message>
    <message>
        <source>Needs Parcel Premium. The key stays in your keyring and is sent only to Parcel.</source>
        <translation>Vereist Parcel Premium. De sleutel blijft in je sleutelbos en wordt alleen naar Parcel gestuurd.</translation>
    </message>
    <message>
        <source>Sign up at %1, then copy the key from Settings → Security → Access Key. The key stays in your keyring and is sent only to 17TRACK.</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Meld je aan op %1 en kopieer dan de sleutel via Settings → Security → Access Key. De sleutel blijft in je sleutelbos en wordt alleen naar 17TRACK gestuurd.</translation>
    </message>
</context>
<context>
    <name>LocalAILogs</name>
    <message>
        <source>Claude Code · session</source>
        <translation>Claude Code · sessie</translation>
    </message>
    <message numerus="yes">
        <source>%n replies · resets %1 · %2 today</source>
        <extracomment>%1 is the time the session&apos;s limit resets, %2 a number of tokens, such as “1.2M tok”.</extracomment>
        <translation>
            <numerusform>%n antwoord · reset %1 · %2 vandaag</numerusform>
            <numerusform>%n antwoorden · reset %1 · %2 vandaag</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>No session in progress · %1 tokens today</source>
        <extracomment>%1 is a number of tokens, such as “1.2M”.</extracomment>
        <translation>Geen lopende sessie · %1 tokens vandaag</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limiet</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>week</translation>
    </message>
    <message>
        <source>resets %1</source>
        <extracomment>%1 is when the limit resets: a time to come, such as “in 2h 5m” or “Mon 14:00”.</extracomment>
        <translation>reset %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>gereset</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>over %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>over %1 u %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>%1 is a number of hours, the length of a usage-limit window, as in “Codex · 5h”.</extracomment>
        <translation>%1 u</translation>
    </message>
</context>
<context>
    <name>LocalConversation</name>
    <message>
        <source>The model server on this computer can&apos;t be reached.</source>
        <translation>De modelserver op deze computer is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The model server&apos;s answer can&apos;t be read.</source>
        <translation>Het antwoord van de modelserver is niet leesbaar.</translation>
    </message>
    <message>
        <source>The model server stopped answering.</source>
        <translation>De modelserver reageert niet meer.</translation>
    </message>
    <message>
        <source>The model server answered with status %1.</source>
        <extracomment>%1 is an HTTP status number, such as 500.</extracomment>
        <translation>De modelserver antwoordde met status %1.</translation>
    </message>
</context>
<context>
    <name>MailCounter</name>
    <message>
        <source>Inbox zero</source>
        <translation>Inbox leeg</translation>
    </message>
    <message>
        <source>Counting…</source>
        <extracomment>The mail tile while it asks the mail program for its unread count.</extracomment>
        <translation>Tellen…</translation>
    </message>
    <message>
        <source>%1 is closed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 is gesloten</translation>
    </message>
    <message>
        <source>%1 is open</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 is geopend</translation>
    </message>
    <message>
        <source>No mailbox found</source>
        <translation>Geen mailbox gevonden</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Can&apos;t count mail</source>
        <translation>Kan mail niet tellen</translation>
    </message>
    <message numerus="yes">
        <source>%1 unread</source>
        <extracomment>%1 is the number of unread messages</extracomment>
        <translation>
            <numerusform>%1 ongelezen</numerusform>
            <numerusform>%1 ongelezen</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail program is closed</source>
        <translation>Het e-mailprogramma is gesloten</translation>
    </message>
    <message>
        <source>The mail program is open</source>
        <translation>Het e-mailprogramma is geopend</translation>
    </message>
    <message>
        <source>No mail program is installed</source>
        <translation>Geen e-mailprogramma geïnstalleerd</translation>
    </message>
    <message>
        <source>Unread messages can&apos;t be counted</source>
        <extracomment>Below &quot;Evolution is open&quot;: the program runs, but its unread messages can&apos;t be counted.</extracomment>
        <translation>Ongelezen berichten kunnen niet worden geteld</translation>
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
        <translation>Ongelezen berichten in de inbox van je e-mailprogramma. Klik om het te openen.</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <source>No data yet.</source>
        <translation>Nog geen gegevens.</translation>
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
        <translation>Aandelen</translation>
    </message>
    <message>
        <source>Finnhub API key</source>
        <translation>Finnhub API-sleutel</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>CoinGecko demo key (optional)</source>
        <translation>CoinGecko-demosleutel (optioneel)</translation>
    </message>
    <message>
        <source>Only used for the market-cap ranking; a free CoinGecko demo key raises its rate limit.</source>
        <translation>Alleen gebruikt voor de rangschikking op marktwaarde; een gratis CoinGecko-demosleutel verhoogt de aanvraaglimiet.</translation>
    </message>
    <message>
        <source>Prices are for information only and are not investment advice.</source>
        <translation>Koersen zijn alleen ter informatie en geen beleggingsadvies.</translation>
    </message>
    <message>
        <source>Stocks use your own free key, saved in your keyring.</source>
        <translation>Aandelen gebruiken je eigen gratis sleutel, bewaard in je sleutelbos.</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Crypto top 5</translation>
    </message>
</context>
<context>
    <name>MarketsSettingsModel</name>
    <message>
        <source>Get one at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Haal er een op %1</translation>
    </message>
</context>
<context>
    <name>MeetingLink</name>
    <message>
        <source>Join the meeting</source>
        <translation>Deelnemen aan de vergadering</translation>
    </message>
    <message>
        <source>Join on %1</source>
        <extracomment>%1 is the name of a video-meeting service, such as Zoom or Teams.</extracomment>
        <translation>Deelnemen via %1</translation>
    </message>
</context>
<context>
    <name>MeetingReminders</name>
    <message>
        <source>Upcoming event</source>
        <translation>Komende afspraak</translation>
    </message>
    <message>
        <source>Starts at %1 · Join on %2</source>
        <extracomment>%1 is the event&apos;s start time, %2 the name of a video-meeting service such as Zoom.</extracomment>
        <translation>Begint om %1 · Deelnemen via %2</translation>
    </message>
    <message>
        <source>Starts at %1</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Begint om %1</translation>
    </message>
    <message>
        <source>Starts at %1 · Join the meeting</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Begint om %1 · Deelnemen aan de vergadering</translation>
    </message>
</context>
<context>
    <name>MicMuteWidget</name>
    <message>
        <source>No sound server is running</source>
        <translation>Er draait geen geluidsserver</translation>
    </message>
    <message>
        <source>Unmute the microphone</source>
        <translation>Microfoon aanzetten</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Microfoon dempen</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Gedempt</translation>
    </message>
    <message>
        <source>On · %1%</source>
        <extracomment>%1 is the microphone&apos;s volume in percent.</extracomment>
        <translation>Aan · %1%</translation>
    </message>
</context>
<context>
    <name>MirroringModel</name>
    <message>
        <source>No display by cable</source>
        <translation>Geen scherm</translation>
    </message>
    <message>
        <source>1 display</source>
        <translation>1 beeldscherm</translation>
    </message>
    <message numerus="yes">
        <source>%n displays</source>
        <translation>
            <numerusform>%n beeldscherm</numerusform>
            <numerusform>%n beeldschermen</numerusform>
        </translation>
    </message>
    <message>
        <source>Mirroring · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Spiegelen · %1</translation>
    </message>
    <message>
        <source>Extended · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Uitgebreid · %1</translation>
    </message>
    <message>
        <source>Can&apos;t switch: this desktop offers no display configuration service</source>
        <translation>Kan niet schakelen: deze desktop biedt geen dienst voor beeldschermconfiguratie</translation>
    </message>
    <message>
        <source>Can&apos;t mirror: the displays share no resolution</source>
        <translation>Kan niet spiegelen: de beeldschermen hebben geen gemeenschappelijke resolutie</translation>
    </message>
    <message>
        <source>The display configuration service did not answer</source>
        <translation>De dienst voor beeldschermconfiguratie heeft niet geantwoord</translation>
    </message>
    <message>
        <source>The display configuration service refused the change</source>
        <translation>De dienst voor beeldschermconfiguratie heeft de wijziging geweigerd</translation>
    </message>
</context>
<context>
    <name>MirroringWidget</name>
    <message>
        <source>Screen Mirroring</source>
        <translation>Scherm spiegelen</translation>
    </message>
    <message>
        <source>Extend the desktop again</source>
        <translation>Bureaublad weer uitbreiden</translation>
    </message>
    <message>
        <source>Mirror this screen on the connected display</source>
        <translation>Dit scherm spiegelen op het aangesloten beeldscherm</translation>
    </message>
    <message>
        <source>Mirror to a wireless display (Wi-Fi) in the display settings</source>
        <translation>Spiegelen naar een draadloos beeldscherm (wifi) in de beeldscherminstellingen</translation>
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
        <translation>Nieuwe maan</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Wassende sikkel</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Eerste kwartier</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Wassende maan</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Volle maan</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Afnemende maan</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Laatste kwartier</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Afnemende sikkel</translation>
    </message>
</context>
<context>
    <name>MoonPhaseModel</name>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1% verlicht</translation>
    </message>
</context>
<context>
    <name>MoveGrip</name>
    <message>
        <source>Drag to move Tamsel</source>
        <translation>Sleep om Tamsel te verplaatsen</translation>
    </message>
</context>
<context>
    <name>NetworkInfoService</name>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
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
        <translation>Met een VPN aan zie je het adres en land van de VPN.</translation>
    </message>
    <message>
        <source>Your address comes from the trace page at %1/cdn-cgi/trace.</source>
        <extracomment>%1 is a web server&apos;s host name; the whole is its web address.</extracomment>
        <translation>Je adres komt van de tracepagina op %1/cdn-cgi/trace.</translation>
    </message>
    <message>
        <source>Your address comes from Cloudflare&apos;s trace page at www.cloudflare.com/cdn-cgi/trace.</source>
        <translation>Je adres komt van de tracepagina van Cloudflare op www.cloudflare.com/cdn-cgi/trace.</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network speed (all interfaces)</source>
        <translation>Netwerksnelheid (alle interfaces)</translation>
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
        <translation>over %1 u %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes: the time until the meeting.</extracomment>
        <translation>over %1 min</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Afspraak</translation>
    </message>
</context>
<context>
    <name>NextMeetingWidget</name>
    <message>
        <source>Next Meeting</source>
        <translation>Volgende vergadering</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Geen vergaderingen meer vandaag</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Quick Note</source>
        <translation>Snelle notitie</translation>
    </message>
</context>
<context>
    <name>NotificationsSettings</name>
    <message>
        <source>Meetings</source>
        <translation>Vergaderingen</translation>
    </message>
    <message>
        <source>Remind me 5 minutes before, with a Join button</source>
        <translation>5 minuten vooraf herinneren, met een knop Deelnemen</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Water drinken</translation>
    </message>
    <message>
        <source>Remind me to drink</source>
        <translation>Herinner me aan drinken</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Elke %n minuut</numerusform>
            <numerusform>Elke %n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n glasses</source>
        <translation>
            <numerusform>Dagdoel: %n glas</numerusform>
            <numerusform>Dagdoel: %n glazen</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.</source>
        <translation>Herinneringen komen tussen 9:00 en 21:00 zolang de widget Water drinken op je balk staat, en stoppen zodra je je doel haalt.</translation>
    </message>
    <message>
        <source>Remind me to charge my devices before trips</source>
        <translation>Herinner me voor een rit aan het opladen van mijn apparaten</translation>
    </message>
    <message>
        <source>Warn when below %1%</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Waarschuwen onder %1%</translation>
    </message>
    <message>
        <source>Remind me %1 before I need to leave</source>
        <extracomment>%1 is a duration, such as “30 min” or “1 hour”.</extracomment>
        <translation>Herinner me %1 voordat ik weg moet</translation>
    </message>
    <message>
        <source>For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.</source>
        <translation>Bij afspraken met een adres berekent Tamsel wanneer je weg moet, met 30 minuten om er te komen, en welke apparaten je moet opladen. Gebruikt je agenda&apos;s.</translation>
    </message>
    <message>
        <source>Send Test Alert</source>
        <translation>Testmelding sturen</translation>
    </message>
    <message>
        <source>iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.</source>
        <translation>Accu&apos;s van iPhone, iPad en Apple Watch worden via wifi gelezen van een iPhone die deze computer vertrouwt, koptelefoons en andere accessoires via Bluetooth. Zet de widget Accu&apos;s van apparaten aan en klik erop voor de stappen.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Accu&apos;s van apparaten</translation>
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
        <translation>1 uur</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 u %2 min</translation>
    </message>
</context>
<context>
    <name>NowPlayingWidget</name>
    <message>
        <source>Not Playing</source>
        <translation>Niets speelt</translation>
    </message>
    <message>
        <source>Music player or Spotify</source>
        <translation>Muziekspeler of Spotify</translation>
    </message>
</context>
<context>
    <name>ParcelDelivery</name>
    <message>
        <source>Delivered</source>
        <translation>Bezorgd</translation>
    </message>
    <message>
        <source>No recent updates</source>
        <translation>Geen recente updates</translation>
    </message>
    <message>
        <source>In transit</source>
        <translation>Onderweg</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Klaar om op te halen</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Wordt bezorgd</translation>
    </message>
    <message>
        <source>Not found yet</source>
        <translation>Nog niet gevonden</translation>
    </message>
    <message>
        <source>Delivery attempt failed</source>
        <translation>Bezorgpoging mislukt</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Vraagt aandacht</translation>
    </message>
    <message>
        <source>Label created</source>
        <translation>Label aangemaakt</translation>
    </message>
    <message>
        <source>today</source>
        <translation>vandaag</translation>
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
        <translation>verwacht %1</translation>
    </message>
</context>
<context>
    <name>ParcelForm</name>
    <message>
        <source>Adding…</source>
        <translation>Toevoegen…</translation>
    </message>
    <message>
        <source>Tracking number</source>
        <translation>Trackingnummer</translation>
    </message>
    <message>
        <source>What is it? e.g. New headphones</source>
        <translation>Wat is het? bijv. Nieuwe koptelefoon</translation>
    </message>
</context>
<context>
    <name>ParcelService</name>
    <message>
        <source>Parcel is unreachable</source>
        <translation>Parcel is onbereikbaar</translation>
    </message>
    <message>
        <source>Check your Parcel API key</source>
        <translation>Controleer je Parcel API-sleutel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Geen actieve zendingen</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Bezorgd</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 is bezorgd.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Klaar om op te halen</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 ligt klaar om op te halen.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Wordt bezorgd</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 komt vandaag aan.</translation>
    </message>
    <message>
        <source>Add your Parcel API key first.</source>
        <translation>Voeg eerst je Parcel API-sleutel toe.</translation>
    </message>
    <message>
        <source>Parcel is unreachable.</source>
        <translation>Parcel is onbereikbaar.</translation>
    </message>
    <message>
        <source>Parcel didn&apos;t accept it.</source>
        <translation>Parcel heeft het niet geaccepteerd.</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>Not available yet</source>
        <translation>Nog niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>PlacementDetail</name>
    <message>
        <source>Sits just above the desktop&apos;s dock.</source>
        <translation>Net boven het dock van de desktop.</translation>
    </message>
    <message>
        <source>Just below the top panel at the top of the screen.</source>
        <translation>Net onder het bovenpaneel, boven aan het scherm.</translation>
    </message>
    <message>
        <source>Along the left edge; widgets arrange themselves in columns.</source>
        <translation>Langs de linkerrand; widgets ordenen zich in kolommen.</translation>
    </message>
    <message>
        <source>Along the right edge; widgets arrange themselves in columns.</source>
        <translation>Langs de rechterrand; widgets ordenen zich in kolommen.</translation>
    </message>
    <message>
        <source>Floats freely — drag it anywhere by its grip.</source>
        <translation>Zweeft vrij — sleep hem aan de greep waarheen je wilt.</translation>
    </message>
    <message>
        <source>Floats freely, and you resize it by dragging its edges.</source>
        <translation>Zweeft vrij; je wijzigt de grootte door aan de randen te slepen.</translation>
    </message>
    <message>
        <source>Takes the dock&apos;s place at the bottom edge — set the dock to hide automatically.</source>
        <translation>Neemt de plek van het dock in aan de onderrand — laat het dock automatisch verbergen.</translation>
    </message>
    <message>
        <source>Bottom of screen</source>
        <translation>Onderaan het scherm</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Onderrand</translation>
    </message>
    <message>
        <source>Sits at the bottom of the screen, above any panel there.</source>
        <translation>Onderaan het scherm, boven een eventueel paneel.</translation>
    </message>
    <message>
        <source>Sits on the screen&apos;s very bottom edge, covering any panel there.</source>
        <translation>Helemaal aan de onderrand van het scherm, over een eventueel paneel heen.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <extracomment>%1 is a number: the new profile&apos;s place in the list.</extracomment>
        <translation>Profiel %1</translation>
    </message>
</context>
<context>
    <name>ProfilesSettings</name>
    <message>
        <source>Each profile remembers its widgets, their order, and the bar&apos;s position, style and size. Changes are saved into the active profile when you switch. Switch quickly from the tray icon.</source>
        <translation>Elk profiel onthoudt zijn widgets, hun volgorde en de positie, stijl en grootte van de balk. Wijzigingen worden bij het wisselen in het actieve profiel bewaard. Wissel snel via het pictogram in het systeemvak.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nieuw profiel</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruiken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Change color</source>
        <translation>Kleur wijzigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Project verwijderen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Remove step</source>
        <translation>Stap verwijderen</translation>
    </message>
    <message>
        <source>Next step…</source>
        <translation>Volgende stap…</translation>
    </message>
</context>
<context>
    <name>ProjectRules</name>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>%1 is how many steps are done, %2 how many there are, %3 the percentage done.</extracomment>
        <translation>%1 van %2 · %3</translation>
    </message>
</context>
<context>
    <name>ProjectsEditor</name>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add what you&apos;re working on and its steps. Each step you check off moves the project forward; without steps, use the slider.</source>
        <translation>Voeg toe waar je aan werkt en de stappen. Elke afgevinkte stap brengt het project verder; zonder stappen gebruik je de schuifregelaar.</translation>
    </message>
</context>
<context>
    <name>ProjectsEditorModel</name>
    <message>
        <source>Add a step…</source>
        <translation>Stap toevoegen…</translation>
    </message>
    <message>
        <source>Add another step…</source>
        <translation>Nog een stap toevoegen…</translation>
    </message>
</context>
<context>
    <name>ProjectsTile</name>
    <message>
        <source>No next step</source>
        <translation>Geen volgende stap</translation>
    </message>
    <message>
        <source>Add a project</source>
        <translation>Voeg een project toe</translation>
    </message>
    <message>
        <source>All projects done</source>
        <translation>Alle projecten klaar</translation>
    </message>
</context>
<context>
    <name>ProjectsWidget</name>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>Your projects — click to update progress and next steps</source>
        <translation>Je projecten — klik om voortgang en volgende stappen bij te werken</translation>
    </message>
</context>
<context>
    <name>QRCodePanel</name>
    <message>
        <source>Copy a link or some text, or type it below.</source>
        <translation>Kopieer een link of tekst, of typ hem hieronder.</translation>
    </message>
    <message>
        <source>Link or text</source>
        <translation>Link of tekst</translation>
    </message>
</context>
<context>
    <name>QRCodeWidget</name>
    <message>
        <source>QR Code</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Van klembord</translation>
    </message>
    <message>
        <source>Turn the copied link or text into a QR code to scan with your phone</source>
        <translation>Maak van de gekopieerde link of tekst een QR-code om met je telefoon te scannen</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Write a note</source>
        <translation>Schrijf een notitie</translation>
    </message>
</context>
<context>
    <name>QuickNoteWidget</name>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>A quick note, saved automatically</source>
        <translation>Een snelle notitie, automatisch bewaard</translation>
    </message>
</context>
<context>
    <name>QuickSendModel</name>
    <message>
        <source>Couldn&apos;t send. Check that a mail app is set up to open email links.</source>
        <translation>Versturen mislukt. Controleer of er een mailapp is ingesteld om e-maillinks te openen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send. Check that an app for text messages (sms: links) is installed, and that the recipient is a phone number.</source>
        <translation>Versturen mislukt. Controleer of er een sms-app (sms:-links) is geïnstalleerd en of de ontvanger een telefoonnummer is.</translation>
    </message>
    <message>
        <source>Handed to your mail app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Doorgegeven aan je mailprogramma: verstuur het daar. Ontvanger: %1</translation>
    </message>
    <message>
        <source>Handed to your phone app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Doorgegeven aan je telefoonapp: verstuur het daar. Ontvanger: %1</translation>
    </message>
</context>
<context>
    <name>QuickSendView</name>
    <message>
        <source>Quick</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>To: name, phone number or email</source>
        <translation>Aan: naam, telefoonnummer of e-mail</translation>
    </message>
    <message>
        <source>Add people to your desktop&apos;s address book (Contacts) to get suggestions.</source>
        <translation>Voeg mensen toe aan het adresboek van je desktop (Contacten) voor suggesties.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
</context>
<context>
    <name>QuickSendWidget</name>
    <message>
        <source>Quick</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Message or email</source>
        <translation>Bericht of e-mail</translation>
    </message>
    <message>
        <source>Send a quick message or email</source>
        <translation>Stuur snel een bericht of e-mail</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Dark Mode</source>
        <translation>Donkere modus</translation>
    </message>
    <message>
        <source>Keep Awake — the display won&apos;t sleep</source>
        <translation>Wakker houden — het scherm gaat niet slapen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Bureaubladpictogrammen verbergen</translation>
    </message>
    <message>
        <source>Dark Mode can be switched here on GNOME and KDE Plasma; on this desktop, use its appearance settings</source>
        <translation>Donkere modus is hier te schakelen onder GNOME en KDE Plasma; gebruik in deze werkomgeving de eigen instellingen voor uiterlijk</translation>
    </message>
    <message>
        <source>Desktop icons can be hidden here on Xfce only</source>
        <translation>Bureaubladpictogrammen kunnen hier alleen onder Xfce worden verborgen</translation>
    </message>
</context>
<context>
    <name>RecentPhotosWidget</name>
    <message>
        <source>Recent Photos</source>
        <translation>Recente foto&apos;s</translation>
    </message>
    <message>
        <source>No photos yet</source>
        <translation>Nog geen foto&apos;s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the photo&apos;s number, %2 how many photos there are.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Your latest photos — click to open the Pictures folder</source>
        <translation>Je nieuwste foto&apos;s — klik om de map Afbeeldingen te openen</translation>
    </message>
    <message>
        <source>Can&apos;t read Pictures</source>
        <translation>Afbeeldingen onleesbaar</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>In map tonen</translation>
    </message>
    <message>
        <source>Show My Photos</source>
        <translation>Mijn foto&apos;s tonen</translation>
    </message>
</context>
<context>
    <name>ReminderListView</name>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Nothing left to do.</source>
        <translation>Niets meer te doen.</translation>
    </message>
    <message>
        <source>Mark as completed</source>
        <translation>Markeren als voltooid</translation>
    </message>
    <message>
        <source>New reminder, press Enter</source>
        <translation>Nieuwe herinnering, druk op Enter</translation>
    </message>
    <message>
        <source>Open Calendar App</source>
        <translation>Agenda-app openen</translation>
    </message>
</context>
<context>
    <name>RemindersModel</name>
    <message>
        <source>All done</source>
        <translation>Alles klaar</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Zonder titel</translation>
    </message>
</context>
<context>
    <name>RemindersWidget</name>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Your reminders · click to see and complete them</source>
        <translation>Je herinneringen · klik om ze te zien en af te vinken</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>Area</source>
        <translation>Gebied</translation>
    </message>
    <message>
        <source>Capture part of the screen</source>
        <translation>Deel van het scherm vastleggen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Capture a window</source>
        <translation>Een venster vastleggen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Capture the entire screen</source>
        <translation>Het hele scherm vastleggen</translation>
    </message>
</context>
<context>
    <name>SettingEnums</name>
    <message>
        <source>Top of screen</source>
        <translation>Bovenaan het scherm</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linkerrand</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Rechterrand</translation>
    </message>
    <message>
        <source>Free — drag it anywhere</source>
        <translation>Vrij — overal heen slepen</translation>
    </message>
    <message>
        <source>Free — drag and resize</source>
        <translation>Vrij — slepen en vergroten</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Roze</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranje</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafiet</translation>
    </message>
    <message>
        <source>Shrink the bar</source>
        <translation>Balk verkleinen</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Most traded on %1</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Meest verhandeld op %1</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Marktwaarde</translation>
    </message>
    <message>
        <source>Above the dock</source>
        <translation>Boven het dock</translation>
    </message>
    <message>
        <source>Bottom edge (dock hidden)</source>
        <translation>Onderrand (dock verborgen)</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Widget Options</source>
        <translation>Widgetopties</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Favoriete apps</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Markten</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI-gebruik</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Startup, where the bar sits, and keyboard shortcuts.</source>
        <translation>Opstarten, plek van de balk en sneltoetsen.</translation>
    </message>
    <message>
        <source>Style, accent color and size of the bar.</source>
        <translation>Stijl, accentkleur en grootte van de balk.</translation>
    </message>
    <message>
        <source>Click a widget to add it to your bar or remove it.</source>
        <translation>Klik op een widget om hem aan je balk toe te voegen of te verwijderen.</translation>
    </message>
    <message>
        <source>The order of your widgets, and their settings.</source>
        <translation>De volgorde van je widgets en hun instellingen.</translation>
    </message>
    <message>
        <source>The apps in the Favorite Apps widget.</source>
        <translation>De apps in de widget Favoriete apps.</translation>
    </message>
    <message>
        <source>Different sets of widgets for work, home or travel.</source>
        <translation>Verschillende sets widgets voor werk, thuis of op reis.</translation>
    </message>
    <message>
        <source>Stocks and crypto data sources.</source>
        <translation>Gegevensbronnen voor aandelen en crypto.</translation>
    </message>
    <message>
        <source>Plan limits and API spending for your AI tools.</source>
        <translation>Limieten en API-uitgaven van je AI-tools.</translation>
    </message>
    <message>
        <source>Meeting, water and battery reminders.</source>
        <translation>Herinneringen voor vergaderingen, water en accu&apos;s.</translation>
    </message>
    <message>
        <source>Version, help and data sources.</source>
        <translation>Versie, hulp en gegevensbronnen.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Tamsel Settings</source>
        <translation>Tamsel-instellingen</translation>
    </message>
</context>
<context>
    <name>SeventeenTrackService</name>
    <message>
        <source>Delivered</source>
        <translation>Bezorgd</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 is bezorgd.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Klaar om op te halen</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 ligt klaar om op te halen.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Wordt bezorgd</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 komt vandaag aan.</translation>
    </message>
    <message>
        <source>Add your 17TRACK key first.</source>
        <translation>Voeg eerst je 17TRACK-sleutel toe.</translation>
    </message>
    <message>
        <source>17TRACK is unreachable.</source>
        <translation>17TRACK is onbereikbaar.</translation>
    </message>
    <message>
        <source>Check your 17TRACK key.</source>
        <translation>Controleer je 17TRACK-sleutel.</translation>
    </message>
    <message>
        <source>17TRACK didn&apos;t accept that number.</source>
        <translation>17TRACK heeft dat nummer niet geaccepteerd.</translation>
    </message>
</context>
<context>
    <name>SiteMonitor</name>
    <message>
        <source>%1 is down</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 is onbereikbaar</translation>
    </message>
    <message>
        <source>Tamsel couldn&apos;t reach %1. It checks again every 5 minutes.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Tamsel kon %1 niet bereiken. Er wordt elke 5 minuten opnieuw gecontroleerd.</translation>
    </message>
    <message>
        <source>%1 is back up</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 is weer bereikbaar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Error %1</source>
        <extracomment>%1 is an HTTP status number, such as 503.</extracomment>
        <translation>Fout %1</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Onbereikbaar</translation>
    </message>
    <message numerus="yes">
        <source>%n down</source>
        <translation>
            <numerusform>%n onbereikbaar</numerusform>
            <numerusform>%n onbereikbaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n up</source>
        <translation>
            <numerusform>Bereikbaar: %n</numerusform>
            <numerusform>Alle %n bereikbaar</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <extracomment>%1 is the time of the last check.</extracomment>
        <translation>Gecontroleerd %1</translation>
    </message>
</context>
<context>
    <name>SiteStatusPanel</name>
    <message>
        <source>Site Status</source>
        <translation>Sitestatus</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address.</source>
        <translation>Dat is geen webadres.</translation>
    </message>
    <message>
        <source>Checked every 5 minutes; you get a notification when a site goes down.</source>
        <translation>Elke 5 minuten gecontroleerd; je krijgt een melding als een site uitvalt.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Nu controleren</translation>
    </message>
</context>
<context>
    <name>SiteStatusWidget</name>
    <message>
        <source>Site Status</source>
        <translation>Sitestatus</translation>
    </message>
    <message>
        <source>Add a site to watch</source>
        <translation>Voeg een site toe om te volgen</translation>
    </message>
    <message>
        <source>Watches your websites and tells you when one goes down · click to add sites</source>
        <translation>Houdt je websites in de gaten en meldt wanneer er een uitvalt · klik om sites toe te voegen</translation>
    </message>
</context>
<context>
    <name>SourceChooser</name>
    <message>
        <source>How do you want to track deliveries?</source>
        <translation>Hoe wil je zendingen volgen?</translation>
    </message>
</context>
<context>
    <name>SourceChooserModel</name>
    <message>
        <source>I use Parcel (Premium)</source>
        <translation>Ik gebruik Parcel (Premium)</translation>
    </message>
    <message>
        <source>Your deliveries from the Parcel app, updated automatically.</source>
        <translation>Je zendingen uit de Parcel-app, automatisch bijgewerkt.</translation>
    </message>
    <message>
        <source>I have a 17TRACK account</source>
        <translation>Ik heb een 17TRACK-account</translation>
    </message>
    <message>
        <source>Add tracking numbers here; 17TRACK finds the carrier and updates the status. Free for 200 deliveries.</source>
        <translation>Voeg hier trackingnummers toe; 17TRACK vindt de vervoerder en werkt de status bij. Gratis voor 200 zendingen.</translation>
    </message>
    <message>
        <source>Just my tracking numbers</source>
        <translation>Alleen mijn trackingnummers</translation>
    </message>
    <message>
        <source>No account. Keep your tracking numbers here and open each carrier&apos;s tracking page with one click.</source>
        <translation>Geen account. Bewaar je trackingnummers hier en open de trackingpagina van de vervoerder met één klik.</translation>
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
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Click for full system details</source>
        <translation>Klik voor alle systeemdetails</translation>
    </message>
</context>
<context>
    <name>StockSearchPanel</name>
    <message>
        <source>Company or symbol, e.g. Tesla or TSLA</source>
        <translation>Bedrijf of symbool, bijv. Tesla of TSLA</translation>
    </message>
</context>
<context>
    <name>StockSymbolsPicker</name>
    <message>
        <source>Add Stock</source>
        <translation>Aandeel toevoegen</translation>
    </message>
    <message>
        <source>Each Stocks widget shows 4 stocks. You can add up to 4 Stocks widgets, each anywhere on the bar:</source>
        <translation>Elke widget Aandelen toont 4 aandelen. Je kunt tot 4 widgets Aandelen toevoegen, elk waar je wilt op de balk:</translation>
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
        <translation>Aandeel toevoegen</translation>
    </message>
</context>
<context>
    <name>StocksPanel</name>
    <message>
        <source>Stocks</source>
        <translation>Aandelen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a stock symbol, such as AAPL.</extracomment>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Add a stock: name or symbol</source>
        <translation>Aandeel toevoegen: naam of symbool</translation>
    </message>
</context>
<context>
    <name>StocksPanelModel</name>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
</context>
<context>
    <name>StocksService</name>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Add your Finnhub key</source>
        <translation>Voeg je Finnhub-sleutel toe</translation>
    </message>
    <message>
        <source>Add symbols</source>
        <translation>Voeg symbolen toe</translation>
    </message>
    <message>
        <source>No data — check the key and symbols</source>
        <translation>Geen gegevens — controleer sleutel en symbolen</translation>
    </message>
    <message>
        <source>Data: Finnhub · US stocks and ETFs on the free plan · 4 stocks per widget</source>
        <translation>Gegevens: Finnhub · Amerikaanse aandelen en ETF&apos;s met het gratis abonnement · 4 aandelen per widget</translation>
    </message>
</context>
<context>
    <name>StocksWidget</name>
    <message>
        <source>Stocks</source>
        <translation>Aandelen</translation>
    </message>
    <message>
        <source>Click to add or remove stocks</source>
        <translation>Klik om aandelen toe te voegen of te verwijderen</translation>
    </message>
</context>
<context>
    <name>StocksWidgetModel</name>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
</context>
<context>
    <name>StopwatchWidget</name>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>StorageModel</name>
    <message>
        <source>%1 free</source>
        <extracomment>%1 is an amount of disk space, such as “120 GB”.</extracomment>
        <translation>%1 vrij</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>%1 is the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>van %1</translation>
    </message>
</context>
<context>
    <name>StorageWidget</name>
    <message>
        <source>Storage unavailable</source>
        <translation>Opslag niet beschikbaar</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>Space used on your system disk — click for disk usage</source>
        <translation>Gebruikte ruimte op je systeemschijf — klik voor schijfgebruik</translation>
    </message>
</context>
<context>
    <name>SuggestedAppsView</name>
    <message>
        <source>No suggestions yet — Tamsel learns as you use your computer.</source>
        <translation>Nog geen suggesties — Tamsel leert terwijl je je computer gebruikt.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
<context>
    <name>SunModel</name>
    <message>
        <source>No sunrise or sunset today</source>
        <translation>Vandaag geen zonsopkomst of zonsondergang</translation>
    </message>
    <message>
        <source>Today, from sunrise to sunset</source>
        <translation>Vandaag, van zonsopkomst tot zonsondergang</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1% verlicht</translation>
    </message>
    <message>
        <source>Tonight: %1, from sunset to sunrise</source>
        <extracomment>%1 is the moon phase&apos;s name, such as “Waxing Crescent”.</extracomment>
        <translation>Vannacht: %1, van zonsondergang tot zonsopkomst</translation>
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
        <translation>%1 kernen · %2 prestatie + %3 efficiëntie</translation>
    </message>
    <message numerus="yes">
        <source>%n cores</source>
        <translation>
            <numerusform>%n kern</numerusform>
            <numerusform>%n kernen</numerusform>
        </translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiek</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
</context>
<context>
    <name>SystemDetailView</name>
    <message>
        <source>Load %1 · Up %2</source>
        <extracomment>%1 is the load average, a number; %2 the time since start-up, such as “3 days”.</extracomment>
        <translation>Belasting %1 · Actief %2</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the memory in use, %2 the total, such as “8 GB”.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <extracomment>%1 is the free disk space, %2 the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>%1 vrij van %2</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Accu</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Op accu</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n cyclus</numerusform>
            <numerusform>%n cycli</numerusform>
        </translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Topprocessen</translation>
    </message>
    <message>
        <source>CPU · Memory</source>
        <translation>CPU · Geheugen</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Meten…</translation>
    </message>
    <message>
        <source>Open System Monitor</source>
        <translation>Systeemmonitor openen</translation>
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
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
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
        <translation>CPU, geheugen en accu · klik voor alle statistieken</translation>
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
        <translation>Alles klaar</translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>Todos</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Add a todo and press Enter</source>
        <translation>Voeg een taak toe en druk op Enter</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Voltooide wissen</translation>
    </message>
</context>
<context>
    <name>TodosWidget</name>
    <message>
        <source>Todos</source>
        <translation>Taken</translation>
    </message>
</context>
<context>
    <name>TranslatePanel</name>
    <message>
        <source>Translate needs an offline translation engine (apertium) and a language pair installed.</source>
        <translation>Vertalen heeft een geïnstalleerde offline vertaalmachine (apertium) en een taalpaar nodig.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Naar</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <translation>Vertaling kopiëren</translation>
    </message>
</context>
<context>
    <name>TranslatePanelModel</name>
    <message>
        <source>Couldn&apos;t translate: %1</source>
        <extracomment>%1 is the error message of the translation engine, a whole sentence.</extracomment>
        <translation>Vertalen mislukt: %1</translation>
    </message>
</context>
<context>
    <name>TranslateWidget</name>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Gekopieerde tekst</translation>
    </message>
    <message>
        <source>Translate the copied text on this computer, offline</source>
        <translation>Vertaal de gekopieerde tekst op deze computer, offline</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Show / Hide Tamsel</source>
        <translation>Tamsel tonen / verbergen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Add Widgets…</source>
        <translation>Widgets toevoegen…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Naar updates zoeken…</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Tamsel afsluiten</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Nieuw profiel van huidige indeling</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Profielen beheren…</translation>
    </message>
</context>
<context>
    <name>TripAlertTile</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Charge these before you leave</source>
        <translation>Laad deze op voor je vertrekt</translation>
    </message>
</context>
<context>
    <name>TripBatteryAlerts</name>
    <message>
        <source>Dinner with friends</source>
        <translation>Etentje met vrienden</translation>
    </message>
    <message>
        <source>Your event</source>
        <translation>Je afspraak</translation>
    </message>
    <message>
        <source>Charge your %1</source>
        <extracomment>%1 is a list of device names, such as “iPhone and AirPods”.</extracomment>
        <translation>Laad op: %1</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Diner</translation>
    </message>
    <message>
        <source>Test alert from Tamsel. Battery: %1.</source>
        <extracomment>%1 is a list of devices with their charge, such as “iPhone 42%”.</extracomment>
        <translation>Testmelding van Tamsel. Accu: %1.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3. Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 a list of devices with their charge.</extracomment>
        <translation>Vertrek rond %1 voor ‘%2’ om %3. Accu: %4.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3 (about %4 min away). Battery: %5.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 the travel time in minutes, %5 a list of devices with their charge.</extracomment>
        <translation>Vertrek rond %1 voor ‘%2’ om %3 (ongeveer %4 min rijden). Accu: %5.</translation>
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
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1 in %2 · leave %3</source>
        <extracomment>%1 is the event&apos;s title, %2 the time until it starts, such as “2 h”, %3 the time to leave.</extracomment>
        <translation>%1 over %2 · vertrek %3</translation>
    </message>
    <message>
        <source>Charge your devices</source>
        <translation>Laad je apparaten op</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2. Battery: %3.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 a list of devices with their charge.</extracomment>
        <translation>Vertrek rond %1 naar je afspraak van %2. Accu: %3.</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2 (about %3 min away). Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 the travel time in minutes, %4 a list of devices with their charge.</extracomment>
        <translation>Vertrek rond %1 naar je afspraak van %2 (ongeveer %3 min verderop). Accu: %4.</translation>
    </message>
</context>
<context>
    <name>UVIndexModel</name>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Matig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extreem</translation>
    </message>
    <message>
        <source>No UV data</source>
        <translation>Geen uv-gegevens</translation>
    </message>
    <message>
        <source>UV · %1</source>
        <extracomment>%1 is the UV level&apos;s name, such as “Moderate”.</extracomment>
        <translation>Uv · %1</translation>
    </message>
    <message>
        <source>Peak %1 · %2</source>
        <extracomment>%1 is the day&apos;s highest UV index, a number; %2 the time it is reached.</extracomment>
        <translation>Piek %1 · %2</translation>
    </message>
</context>
<context>
    <name>UVIndexWidget</name>
    <message>
        <source>Clear-sky UV index for your weather city, from MET Norway · sun protection is advised from 3</source>
        <translation>Uv-index bij heldere hemel voor je weerstad, van MET Norway · zonbescherming aangeraden vanaf 3</translation>
    </message>
</context>
<context>
    <name>UnitCatalogue</name>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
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
        <translation>Geen VPN ingesteld op deze computer. Voeg er een toe in de netwerkinstellingen of installeer de app van je VPN-aanbieder.</translation>
    </message>
    <message>
        <source>Some VPN apps only connect from their own app.</source>
        <translation>Sommige VPN&apos;s verbinden alleen vanuit hun eigen app.</translation>
    </message>
    <message>
        <source>VPN Settings…</source>
        <translation>VPN-instellingen…</translation>
    </message>
</context>
<context>
    <name>VPNService</name>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Verbinding verbreken…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Work VPN</source>
        <translation>Werk-VPN</translation>
    </message>
    <message>
        <source>No VPN set up</source>
        <translation>Geen VPN ingesteld</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
</context>
<context>
    <name>VPNWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connect or disconnect the VPNs set up on this computer · click for all of them</source>
        <translation>Verbind of verbreek de VPN&apos;s op deze computer · klik voor allemaal</translation>
    </message>
</context>
<context>
    <name>VoiceMemoRecorder</name>
    <message>
        <source>Saved · %1</source>
        <extracomment>%1 is the recording&apos;s length, such as “0:42”.</extracomment>
        <translation>Bewaard · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Opnemen starten mislukt</translation>
    </message>
    <message>
        <source>No microphone access</source>
        <translation>Geen toegang tot microfoon</translation>
    </message>
    <message>
        <source>Click to record</source>
        <translation>Opnemen</translation>
    </message>
</context>
<context>
    <name>VoiceMemoWidget</name>
    <message>
        <source>Record a voice memo</source>
        <translation>Spraakmemo opnemen</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Spraakmemo</translation>
    </message>
    <message>
        <source>Show recordings in the file manager</source>
        <translation>Opnamen tonen in bestandsbeheer</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Stoppen en bewaren</translation>
    </message>
</context>
<context>
    <name>VolumeMixer</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Open Spotify or your music player to set its volume here, separately from the system volume.</source>
        <translation>Open Spotify of je muziekspeler om hier het volume in te stellen, los van het systeemvolume.</translation>
    </message>
    <message>
        <source>Music app volumes change only that app — a call in Zoom or another app keeps its volume.</source>
        <translation>Het volume van een muziekapp verandert alleen die app — een gesprek in Zoom of een andere app houdt zijn volume.</translation>
    </message>
</context>
<context>
    <name>WaterTracker</name>
    <message>
        <source>Time for some water</source>
        <translation>Tijd voor wat water</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n glasses</source>
        <extracomment>%1 is how many glasses were drunk today; %n is the daily goal.</extracomment>
        <translation>
            <numerusform>%1 van %n glas</numerusform>
            <numerusform>%1 van %n glazen</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal reached today</source>
        <translation>Doel vandaag bereikt</translation>
    </message>
    <message>
        <source>Next reminder %1</source>
        <extracomment>%1 is the time of the next reminder.</extracomment>
        <translation>Volgende herinnering %1</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Herinneringen uit</translation>
    </message>
    <message>
        <source>Glass %1 of %2 today. Click + on the Drink Water widget when you&apos;ve had it.</source>
        <extracomment>%1 is the glass&apos;s number today, %2 the daily goal in glasses.</extracomment>
        <translation>Glas %1 van %2 vandaag. Klik op + in de widget Water drinken als je het op hebt.</translation>
    </message>
</context>
<context>
    <name>WaterWidget</name>
    <message>
        <source>Remove a Glass</source>
        <translation>Een glas verwijderen</translation>
    </message>
    <message>
        <source>Start Today Over</source>
        <translation>Vandaag opnieuw beginnen</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>I drank a glass of water</source>
        <translation>Ik heb een glas water gedronken</translation>
    </message>
</context>
<context>
    <name>WeatherCityPicker</name>
    <message>
        <source>Weather city</source>
        <translation>Weerstad</translation>
    </message>
    <message>
        <source>Choose a city</source>
        <translation>Kies een stad</translation>
    </message>
    <message>
        <source>Search for a city</source>
        <translation>Stad zoeken</translation>
    </message>
</context>
<context>
    <name>WeatherContent</name>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Weergegevens van MET Norway</translation>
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
        <translation>%1 km/u</translation>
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
        <translation>ZO</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>ZW</translation>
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
        <translation>Nu</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Set a city</source>
        <translation>Kies een stad</translation>
    </message>
    <message>
        <source>City not found</source>
        <translation>Stad niet gevonden</translation>
    </message>
    <message>
        <source>Weather offline</source>
        <translation>Weer offline</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Weather data from MET Norway · click to refresh</source>
        <translation>Weergegevens van MET Norway · klik om te vernieuwen</translation>
    </message>
</context>
<context>
    <name>WebSearchPanel</name>
    <message>
        <source>Search the web</source>
        <translation>Zoeken op het web</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>WebSearchWidget</name>
    <message>
        <source>Search the web…</source>
        <translation>Zoeken op het web…</translation>
    </message>
    <message>
        <source>Search the web in your browser</source>
        <translation>Zoeken op het web in je browser</translation>
    </message>
</context>
<context>
    <name>WeekWidget</name>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>The next 7 days; a dot marks days with events. Click to open your calendar app.</source>
        <translation>De komende 7 dagen; een stip markeert dagen met afspraken. Klik om de agenda-app te openen.</translation>
    </message>
</context>
<context>
    <name>WidgetCategory</name>
    <message>
        <source>Clocks</source>
        <translation>Klokken</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productiviteit</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Markten</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Tools &amp; Files</source>
        <translation>Hulpmiddelen en bestanden</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryController</name>
    <message>
        <source>Add Widgets</source>
        <translation>Widgets toevoegen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryGrid</name>
    <message>
        <source>On your bar — click to remove it</source>
        <translation>Op je balk — klik om te verwijderen</translation>
    </message>
    <message>
        <source>Click to add it to your bar</source>
        <translation>Klik om toe te voegen aan je balk</translation>
    </message>
    <message>
        <source>No widgets match “%1”.</source>
        <extracomment>%1 is the text typed in the search field.</extracomment>
        <translation>Geen widgets voor ‘%1’.</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryView</name>
    <message>
        <source>Profile you&apos;re editing</source>
        <translation>Profiel dat je bewerkt</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Nieuw profiel van huidige indeling</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Profielen beheren…</translation>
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
        <translation>Widgets zoeken</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Order and Options…</source>
        <translation>Volgorde en opties…</translation>
    </message>
    <message numerus="yes">
        <source>%n on your bar · click a widget to add or remove it</source>
        <translation>
            <numerusform>%n op je balk · klik op een widget om toe te voegen of te verwijderen</numerusform>
            <numerusform>%n op je balk · klik op een widget om toe te voegen of te verwijderen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Wereldklokken</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Aandelen</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Crypto Top 5</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Omrekenen</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Favoriete apps</translation>
    </message>
    <message>
        <source>System Stats</source>
        <translation>Systeemgegevens</translation>
    </message>
    <message>
        <source>Network Speed</source>
        <translation>Netwerksnelheid</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Accu&apos;s van apparaten</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Snelle schakelaars</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Focustimer</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Snelle notitie</translation>
    </message>
    <message>
        <source>Quick Message / Email</source>
        <translation>Snel bericht / e-mail</translation>
    </message>
    <message>
        <source>Ask (on-device AI)</source>
        <translation>Vragen (lokale AI)</translation>
    </message>
    <message>
        <source>Amazon Deliveries</source>
        <translation>Amazon-zendingen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Bestandsplank</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Kleurkiezer</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Klembordgeschiedenis</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Speelt nu</translation>
    </message>
    <message>
        <source>Year Progress</source>
        <translation>Jaarvoortgang</translation>
    </message>
    <message>
        <source>Month Progress</source>
        <translation>Maandvoortgang</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Dagvoortgang</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Water drinken</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message>
        <source>Recent Photos</source>
        <translation>Recente foto&apos;s</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Microfoon dempen</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>ASCII Table</source>
        <translation>ASCII-tabel</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Spraakmemo</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Geluidsuitvoer</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Webzoeken</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Appwisselaar</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bladwijzers</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Verwachting per uur</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Sunrise &amp; Sunset</source>
        <translation>Zonsopkomst en -ondergang</translation>
    </message>
    <message>
        <source>CPU Chart</source>
        <translation>CPU-grafiek</translation>
    </message>
    <message>
        <source>Memory Chart</source>
        <translation>Geheugengrafiek</translation>
    </message>
    <message>
        <source>Network Chart</source>
        <translation>Netwerkgrafiek</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Agenda van vandaag</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Volgende vergadering</translation>
    </message>
    <message>
        <source>Unread Mail</source>
        <translation>Ongelezen mail</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Favoriet contact</translation>
    </message>
    <message>
        <source>Stocks (Compact)</source>
        <translation>Aandelen (compact)</translation>
    </message>
    <message>
        <source>Flip Clock</source>
        <translation>Flipklok</translation>
    </message>
    <message>
        <source>Analog Clock (White)</source>
        <translation>Analoge klok (wit)</translation>
    </message>
    <message>
        <source>Analog Clock (Black)</source>
        <translation>Analoge klok (zwart)</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>Downloadsnelheid</translation>
    </message>
    <message>
        <source>Upload Speed</source>
        <translation>Uploadsnelheid</translation>
    </message>
    <message>
        <source>Screen Mirroring</source>
        <translation>Scherm spiegelen</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Gewoonten</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Maanfase</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Accuconditie</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Wakker houden</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI-gebruik</translation>
    </message>
    <message>
        <source>Stocks 2</source>
        <translation>Aandelen 2</translation>
    </message>
    <message>
        <source>Stocks 3</source>
        <translation>Aandelen 3</translation>
    </message>
    <message>
        <source>Stocks 4</source>
        <translation>Aandelen 4</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Afspraken</translation>
    </message>
    <message>
        <source>Analog Clock (White, small)</source>
        <translation>Analoge klok (wit, klein)</translation>
    </message>
    <message>
        <source>Analog Clock (Black, small)</source>
        <translation>Analoge klok (zwart, klein)</translation>
    </message>
    <message>
        <source>Day Plan</source>
        <translation>Dagplanning</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda (no date)</source>
        <translation>Agenda van vandaag (zonder datum)</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Zendingen</translation>
    </message>
    <message>
        <source>Your Year</source>
        <translation>Jouw jaar</translation>
    </message>
    <message>
        <source>Project 2</source>
        <translation>Project 2</translation>
    </message>
    <message>
        <source>Project 3</source>
        <translation>Project 3</translation>
    </message>
    <message>
        <source>Project 4</source>
        <translation>Project 4</translation>
    </message>
    <message>
        <source>Project 5</source>
        <translation>Project 5</translation>
    </message>
    <message>
        <source>Project 6</source>
        <translation>Project 6</translation>
    </message>
    <message>
        <source>Daytime</source>
        <translation>Daglicht</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Uv-index</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Next Holiday</source>
        <translation>Volgende feestdag</translation>
    </message>
    <message>
        <source>Site Status</source>
        <translation>Sitestatus</translation>
    </message>
    <message>
        <source>Dev Tools</source>
        <translation>Ontwikkelaarstools</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Drankjes</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsModel</name>
    <message>
        <source>Follows your stocks</source>
        <translation>Volgt je aandelen</translation>
    </message>
    <message>
        <source>Follows your unfinished projects</source>
        <translation>Volgt je lopende projecten</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <extracomment>%1 is a list of hook file names.</extracomment>
        <translation>Ontbreekt: %1</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Nog niet gekozen</translation>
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
        <translation>Alleen trackingnummers</translation>
    </message>
    <message>
        <source>The first one set up</source>
        <translation>De eerst ingestelde</translation>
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
        <translation>✓ Beide scripts gevonden</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsSettings</name>
    <message>
        <source>On your bar — drag to reorder</source>
        <translation>Op je balk — sleep om te ordenen</translation>
    </message>
    <message>
        <source>No widgets yet — add some on the Widgets page.</source>
        <translation>Nog geen widgets — voeg er toe op de pagina Widgets.</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Verwijderen uit de balk</translation>
    </message>
    <message>
        <source>Weather and clocks</source>
        <translation>Weer en klokken</translation>
    </message>
    <message>
        <source>Reminders list</source>
        <translation>Herinneringslijst</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Alle lijsten</translation>
    </message>
    <message>
        <source>Default length</source>
        <translation>Standaardduur</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Turn on Do Not Disturb while the timer runs</source>
        <translation>Niet storen aanzetten zolang de timer loopt</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb on</source>
        <translation>Script dat Niet storen aanzet</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb off</source>
        <translation>Script dat Niet storen uitzet</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Scriptmap openen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Zendingen</translation>
    </message>
    <message>
        <source>Track deliveries with</source>
        <translation>Zendingen volgen met</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Parcel API-sleutel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>17TRACK API-sleutel</translation>
    </message>
    <message>
        <source>Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier&apos;s tracking page.</source>
        <translation>Parcel toont de zendingen uit je Parcel-app. 17TRACK volgt de trackingnummers die je hier toevoegt (gratis voor 200). Zonder account bewaart Tamsel je trackingnummers en opent het de trackingpagina van elke vervoerder.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Count unread mail in</source>
        <translation>Ongelezen mail tellen in</translation>
    </message>
    <message>
        <source>Evolution and Thunderbird count as open while they run; Thunderbird&apos;s own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.</source>
        <translation>Evolution en Thunderbird gelden als geopend zolang ze draaien; de eigen telling van Thunderbird is van buitenaf niet te lezen. Een Maildir wordt gezocht in $MAILDIR, ~/Maildir en ~/.mail.</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Focustimer</translation>
    </message>
    <message>
        <source>On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.</source>
        <translation>In GNOME werken de twee scripts zonder bestand zolang ze hun standaardnaam houden: Tamsel schakelt Niet storen zelf. Elders, of om iets eigens te draaien, zet je een uitvoerbaar bestand met precies die naam in de scriptmap (~/.config/tamsel/hooks); het draait zonder argumenten als de timer start of stopt.</translation>
    </message>
</context>
<context>
    <name>WidthHandle</name>
    <message>
        <source>Drag to change the width</source>
        <translation>Sleep om de breedte te wijzigen</translation>
    </message>
</context>
<context>
    <name>WindowListNote</name>
    <message>
        <source>This desktop doesn&apos;t share its list of windows.</source>
        <translation>Deze desktop deelt zijn lijst met vensters niet.</translation>
    </message>
</context>
<context>
    <name>WorldClockModel</name>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>Add time zones in Settings</source>
        <translation>Voeg tijdzones toe in Instellingen</translation>
    </message>
    <message>
        <source>World Clocks · choose the cities in Settings → General</source>
        <translation>Wereldklokken · kies de steden in Instellingen → Algemeen</translation>
    </message>
</context>
<context>
    <name>WorldClocksModel</name>
    <message numerus="yes">
        <source>Up to %n cities.</source>
        <translation>
            <numerusform>Tot %n stad.</numerusform>
            <numerusform>Tot %n steden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares a time zone with a city you already have.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1 heeft dezelfde tijdzone als een stad die je al hebt.</translation>
    </message>
    <message>
        <source>%1: time zone not found.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1: tijdzone niet gevonden.</translation>
    </message>
</context>
<context>
    <name>WorldClocksPicker</name>
    <message>
        <source>Search for a city</source>
        <translation>Stad zoeken</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Wereldklokken</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Stad toevoegen</translation>
    </message>
</context>
<context>
    <name>YourYearWidget</name>
    <message>
        <source>Your Year</source>
        <translation>Jouw jaar</translation>
    </message>
    <message>
        <source>Set your birthday</source>
        <translation>Stel je verjaardag in</translation>
    </message>
</context>
</TS>
