<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AIProviderAPIs</name>
    <message>
        <source>Credits used on this key</source>
        <translation>Crediti usati con questa chiave</translation>
    </message>
    <message>
        <source>of %1 limit</source>
        <extracomment>%1 is an amount of money, such as “$10.00”.</extracomment>
        <translation>di %1 di limite</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Saldo residuo</translation>
    </message>
    <message>
        <source>Couldn&apos;t read usage — check the key in Settings → AI Usage</source>
        <translation>Impossibile leggere l&apos;uso — controlla la chiave in Impostazioni → Uso IA</translation>
    </message>
    <message>
        <source>Spent this month</source>
        <translation>Speso questo mese</translation>
    </message>
</context>
<context>
    <name>AIUsageDetails</name>
    <message>
        <source>AI Usage</source>
        <translation>Uso IA</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Use Claude Code or Codex on this computer, or add an API key in Settings → AI Usage.</source>
        <translation>Usa Claude Code o Codex su questo computer, oppure aggiungi una chiave API in Impostazioni → Uso IA.</translation>
    </message>
    <message>
        <source>Claude Code and Codex figures come from their logs on this computer. Claude Code doesn&apos;t record its plan limit, so it shows the tokens in your current 5-hour session. API spending comes from each provider with your own key.</source>
        <translation>I dati di Claude Code e Codex vengono dai loro log su questo computer. Claude Code non registra il limite del piano, quindi mostra i token della sessione di 5 ore in corso. La spesa API arriva da ogni fornitore tramite la tua chiave.</translation>
    </message>
    <message>
        <source>AI Usage Settings…</source>
        <translation>Impostazioni uso IA…</translation>
    </message>
</context>
<context>
    <name>AIUsageSettings</name>
    <message>
        <source>Read automatically</source>
        <translation>Letti automaticamente</translation>
    </message>
    <message>
        <source>Claude Code — tokens in your current 5-hour session, from its logs on this computer</source>
        <translation>Claude Code — token della sessione di 5 ore in corso, dai suoi log su questo computer</translation>
    </message>
    <message>
        <source>Codex — % of your 5-hour and weekly ChatGPT plan limits, from its logs on this computer</source>
        <translation>Codex — % dei limiti di 5 ore e settimanali del piano ChatGPT, dai suoi log su questo computer</translation>
    </message>
    <message>
        <source>Nothing to set up: they appear once you&apos;ve used Claude Code or Codex on this computer. Nothing is sent anywhere.</source>
        <translation>Niente da configurare: compaiono dopo aver usato Claude Code o Codex su questo computer. Non viene inviato nulla.</translation>
    </message>
    <message>
        <source>API spending — with your own keys</source>
        <translation>Spesa API — con le tue chiavi</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Gemini, and the message limits of the ChatGPT and Claude apps, aren&apos;t published through any official channel, so Tamsel can&apos;t show them.</source>
        <translation>Gemini e i limiti di messaggi delle app ChatGPT e Claude non sono pubblicati da alcun canale ufficiale, quindi Tamsel non può mostrarli.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Local model server</source>
        <translation>Server del modello locale</translation>
    </message>
    <message>
        <source>Ask uses a chat server on this computer. Leave the address empty to look where the common local model servers listen by default. The conversation never leaves this computer.</source>
        <translation>Chiedi usa un server di chat su questo computer. Lascia vuoto l’indirizzo per cercare dove i comuni server di modelli locali sono in ascolto per impostazione predefinita. La conversazione non lascia mai questo computer.</translation>
    </message>
    <message>
        <source>Only a server on this computer can be used: http://127.0.0.1 or http://localhost with its port.</source>
        <translation>Si può usare solo un server su questo computer: http://127.0.0.1 o http://localhost con la sua porta.</translation>
    </message>
    <message>
        <source>Keys are saved in your keyring and sent only to their own provider, to read your usage. Anthropic and OpenAI need an Admin key, which can read usage and cost reports.</source>
        <translation>Le chiavi sono salvate nel portachiavi e inviate solo al rispettivo fornitore per leggere l&apos;uso. Anthropic e OpenAI richiedono una chiave Admin, che può leggere i report di uso e costi.</translation>
    </message>
</context>
<context>
    <name>AIUsageSettingsModel</name>
    <message>
        <source>Anthropic Admin key</source>
        <translation>Chiave Admin Anthropic</translation>
    </message>
    <message>
        <source>OpenAI Admin key</source>
        <translation>Chiave Admin OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>Chiave API OpenRouter</translation>
    </message>
    <message>
        <source>DeepSeek API key</source>
        <translation>Chiave API DeepSeek</translation>
    </message>
</context>
<context>
    <name>AIUsageWidget</name>
    <message>
        <source>AI Usage</source>
        <translation>Uso IA</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Nothing to show yet</source>
        <translation>Ancora niente da mostrare</translation>
    </message>
    <message>
        <source>Your AI plan limits and API spending — click for details</source>
        <translation>Limiti dei piani IA e spesa API — fai clic per i dettagli</translation>
    </message>
</context>
<context>
    <name>APIKeyField</name>
    <message>
        <source>Get Key</source>
        <translation>Ottieni chiave</translation>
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
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Fonti dei dati</translation>
    </message>
    <message>
        <source>Your desktop, with superpowers.</source>
        <translation>Il tuo desktop, con i superpoteri.</translation>
    </message>
</context>
<context>
    <name>AboutSettingsModel</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: %1 Exchange and CoinGecko · Exchange rates: Frankfurter (European Central Bank) · Translation: Apertium, on this computer.</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Meteo: MET Norway (CC BY 4.0) · Azioni: Finnhub · Cripto: %1 Exchange e CoinGecko · Tassi di cambio: Frankfurter (Banca centrale europea) · Traduzione: Apertium, su questo computer.</translation>
    </message>
</context>
<context>
    <name>AddToParcelForm</name>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Carrier, e.g. BRT, GLS, Poste, Amazon</source>
        <translation>Corriere, es. BRT, GLS, Poste, Amazon</translation>
    </message>
    <message>
        <source>Add to Parcel</source>
        <translation>Aggiungi a Parcel</translation>
    </message>
    <message>
        <source>Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.</source>
        <translation>Parcel consente 20 aggiunte al giorno. La spedizione compare in Parcel su tutti i tuoi dispositivi.</translation>
    </message>
    <message>
        <source>ZIP or postal code (this carrier needs it)</source>
        <translation>CAP (richiesto da questo corriere)</translation>
    </message>
</context>
<context>
    <name>AddToParcelFormModel</name>
    <message>
        <source>Carrier: %1</source>
        <extracomment>%1 is a parcel carrier&apos;s name, such as DHL.</extracomment>
        <translation>Corriere: %1</translation>
    </message>
</context>
<context>
    <name>AddTrackingForm</name>
    <message>
        <source>17TRACK recognizes the carrier from the number.</source>
        <translation>17TRACK riconosce il corriere dal numero.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>AddTrackingFormModel</name>
    <message>
        <source>Other — find it on 17TRACK</source>
        <translation>Altro — cercalo su 17TRACK</translation>
    </message>
    <message>
        <source>That number is already in the list.</source>
        <translation>Quel numero è già nell&apos;elenco.</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Nessun evento</translation>
    </message>
    <message numerus="yes">
        <source>%n more events</source>
        <translation>
            <numerusform>%n altro evento</numerusform>
            <numerusform>%n altri eventi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgendaTileModel</name>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>AgendaView</name>
    <message>
        <source>Open Calendar App</source>
        <translation>Apri l&apos;app del calendario</translation>
    </message>
</context>
<context>
    <name>AgendaWidget</name>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Agenda di oggi</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Nient&apos;altro oggi</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>What&apos;s left today. Click to open your calendar app.</source>
        <translation>Cosa resta per oggi. Fai clic per aprire l&apos;app del calendario.</translation>
    </message>
</context>
<context>
    <name>AirPodsWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
</context>
<context>
    <name>ApertiumTranslator</name>
    <message>
        <source>The translation engine failed.</source>
        <translation>Il motore di traduzione non ha funzionato.</translation>
    </message>
    <message>
        <source>No language pair is installed for this target language: %1.</source>
        <extracomment>%1 is a language&apos;s name, as in “English”.</extracomment>
        <translation>Nessuna coppia di lingue installata per questa lingua di destinazione: %1.</translation>
    </message>
    <message>
        <source>No language pair %1 → %2 is installed.</source>
        <extracomment>%1 and %2 are language names, as in “English → German”.</extracomment>
        <translation>Nessuna coppia di lingue %1 → %2 installata.</translation>
    </message>
    <message>
        <source>The language of the text wasn&apos;t recognized.</source>
        <translation>La lingua del testo non è stata riconosciuta.</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>%1 is not on the bar, so its panel cannot open. Add it to the bar in Settings, under Widgets.</source>
        <extracomment>%1 is a widget&apos;s name, such as Quick Send or Ask</extracomment>
        <translation>Il widget «%1» non è nella barra, quindi il suo pannello non può aprirsi. Aggiungilo alla barra in Impostazioni, nella pagina Widget.</translation>
    </message>
</context>
<context>
    <name>AppIconButton</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Remove from Tamsel</source>
        <translation>Rimuovi da Tamsel</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Predefinita di sistema</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Tamsel is updated together with your system&apos;s packages.</source>
        <translation>Tamsel si aggiorna insieme ai pacchetti del sistema.</translation>
    </message>
    <message>
        <source>Use your system&apos;s software updates to get the latest version.</source>
        <translation>Usa gli aggiornamenti software del sistema per avere l&apos;ultima versione.</translation>
    </message>
</context>
<context>
    <name>AppUsageTracker</name>
    <message>
        <source>Active %1</source>
        <extracomment>%1 is a duration, such as “2 h 5 min”.</extracomment>
        <translation>Attiva %1</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n times</source>
        <translation>
            <numerusform>Aperta %n volta</numerusform>
            <numerusform>Aperta %n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>Last used %1</source>
        <extracomment>%1 is a relative time, such as “2 days ago”.</extracomment>
        <translation>Ultimo uso %1</translation>
    </message>
</context>
<context>
    <name>AppVolumes</name>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Color and size</source>
        <translation>Colore e dimensione</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Colore di accento</translation>
    </message>
    <message>
        <source>Tint widgets with the accent color</source>
        <translation>Colora i widget con il colore di accento</translation>
    </message>
    <message>
        <source>The calendar day, charts, the water glass, gauges and widget icons use your accent color. Gains and losses stay green and red.</source>
        <translation>Il giorno del calendario, i grafici, il bicchiere d&apos;acqua, gli indicatori e le icone dei widget usano il colore di accento. Guadagni e perdite restano verdi e rossi.</translation>
    </message>
    <message>
        <source>Tint the whole bar with the accent color</source>
        <translation>Colora tutta la barra con il colore di accento</translation>
    </message>
    <message>
        <source>The bar&apos;s background takes your accent color: a deep shade on Dark, a pale one on Light, tinted glass on Glass and Liquid Glass.</source>
        <translation>Lo sfondo della barra prende il colore di accento: una tonalità intensa con Scuro, tenue con Chiaro, vetro colorato con Vetro e Vetro liquido.</translation>
    </message>
    <message>
        <source>When widgets don&apos;t fit</source>
        <translation>Quando i widget non ci stanno</translation>
    </message>
    <message>
        <source>The bar gets smaller so every widget fits on the screen.</source>
        <translation>La barra si rimpicciolisce perché tutti i widget stiano sullo schermo.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Resizes the bar&apos;s box; you can also drag its edges</source>
        <translation>Ridimensiona la barra; puoi anche trascinarne i bordi</translation>
    </message>
    <message>
        <source>At the largest size the bar fills the width of its screen</source>
        <translation>Alla dimensione massima la barra occupa tutta la larghezza dello schermo</translation>
    </message>
    <message>
        <source>The bar keeps its size; scroll through the extra widgets with the touchpad or mouse wheel. With the position “Free — drag and resize”, the widgets always shrink to fit its box.</source>
        <translation>La barra mantiene la dimensione; scorri i widget in più con il touchpad o la rotella del mouse. Con la posizione «Libera — trascina e ridimensiona», i widget si rimpiccioliscono sempre per stare nel riquadro.</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Your most-used apps</source>
        <translation>Le app che usi di più</translation>
    </message>
    <message>
        <source>Based on how often you open each app and how long you use it. Stays on this computer.</source>
        <translation>In base a quanto spesso apri ogni app e per quanto la usi. Resta su questo computer.</translation>
    </message>
</context>
<context>
    <name>AppsSettings</name>
    <message>
        <source>You can also drop apps onto the widget.</source>
        <translation>Puoi anche trascinare le app sul widget.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Aggiungi app…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Suggested — your most-used apps</source>
        <translation>Suggerite — le app che usi di più</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applicazioni (*.desktop)</translation>
    </message>
</context>
<context>
    <name>AppsWidget</name>
    <message>
        <source>Drop apps here</source>
        <translation>Trascina qui le app</translation>
    </message>
    <message>
        <source>Add your most-used apps</source>
        <translation>Aggiungi le app che usi di più</translation>
    </message>
</context>
<context>
    <name>AsciiTable</name>
    <message>
        <source>Click a row to copy the character.</source>
        <translation>Fai clic su una riga per copiare il carattere.</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1 is the character or code that was copied, such as “0x7E”.</extracomment>
        <translation>Copiato %1</translation>
    </message>
</context>
<context>
    <name>AsciiTableView</name>
    <message>
        <source>ASCII Table</source>
        <translation>Tabella ASCII</translation>
    </message>
    <message>
        <source>Control characters</source>
        <translation>Caratteri di controllo</translation>
    </message>
    <message>
        <source>Search: tilde, bracket, 7E, 126…</source>
        <translation>Cerca: tilde, parentesi, 7E, 126…</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Car.</translation>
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
        <translation>Ott</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Simboli e codici</translation>
    </message>
    <message>
        <source>Every ASCII character with its decimal, hex, octal and HTML code</source>
        <translation>Ogni carattere ASCII con il codice decimale, esadecimale, ottale e HTML</translation>
    </message>
</context>
<context>
    <name>AskAssistant</name>
    <message>
        <source>Ask needs an on-device language model, and none is installed.</source>
        <translation>Chiedi richiede un modello linguistico locale, ma non ne è installato nessuno.</translation>
    </message>
    <message>
        <source>This computer can&apos;t run the on-device language model.</source>
        <translation>Questo computer non può eseguire il modello linguistico locale.</translation>
    </message>
    <message>
        <source>Turn on the on-device language model in its settings to use Ask.</source>
        <translation>Attiva il modello linguistico locale nelle sue impostazioni per usare Chiedi.</translation>
    </message>
    <message>
        <source>The on-device language model is still getting ready. Try again in a little while.</source>
        <translation>Il modello linguistico locale si sta ancora preparando. Riprova tra poco.</translation>
    </message>
    <message>
        <source>The on-device language model isn&apos;t available right now.</source>
        <translation>Il modello linguistico locale non è disponibile al momento.</translation>
    </message>
    <message>
        <source>Ask isn&apos;t available.</source>
        <translation>Chiedi non è disponibile.</translation>
    </message>
    <message>
        <source>Sorry, I couldn&apos;t answer that: %1</source>
        <extracomment>%1 is an error message, a whole sentence.</extracomment>
        <translation>Non sono riuscito a rispondere: %1</translation>
    </message>
</context>
<context>
    <name>AskView</name>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Chiedi qualsiasi cosa…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nuova chat</translation>
    </message>
</context>
<context>
    <name>AskWidget</name>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>On-device AI</source>
        <translation>IA locale</translation>
    </message>
    <message>
        <source>Ask an on-device AI · nothing leaves this computer</source>
        <translation>Chiedi a un&apos;IA locale · nulla lascia questo computer</translation>
    </message>
</context>
<context>
    <name>AudioDevice</name>
    <message>
        <source>Built-in</source>
        <translation>Integrato</translation>
    </message>
</context>
<context>
    <name>AudioOutputWidget</name>
    <message>
        <source>Volume of Spotify and your music player, separate from the system volume</source>
        <translation>Volume di Spotify e del lettore musicale, separato dal volume di sistema</translation>
    </message>
    <message>
        <source>Play sound on %1</source>
        <extracomment>%1 is the name of a sound output device, such as “Headphones”.</extracomment>
        <translation>Riproduci l&apos;audio su %1</translation>
    </message>
</context>
<context>
    <name>AudioOutputs</name>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Nessun server audio</translation>
    </message>
</context>
<context>
    <name>BarContextMenu</name>
    <message>
        <source>Add Widgets…</source>
        <translation>Aggiungi widget…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Hide Tamsel</source>
        <translation>Nascondi Tamsel</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Esci da Tamsel</translation>
    </message>
</context>
<context>
    <name>BatteryHealth</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Assistenza consigliata</translation>
    </message>
</context>
<context>
    <name>BatteryHealthModel</name>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n ciclo</numerusform>
            <numerusform>%n cicli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryHealthWidget</name>
    <message>
        <source>No battery in this computer</source>
        <translation>Nessuna batteria in questo computer</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Stato batteria</translation>
    </message>
    <message>
        <source>Capacity left compared with a new battery, and charge cycles. Click for power settings.</source>
        <translation>Capacità residua rispetto a una batteria nuova e cicli di carica. Fai clic per le impostazioni di alimentazione.</translation>
    </message>
</context>
<context>
    <name>BirthdayEditor</name>
    <message>
        <source>Your Year</source>
        <translation>Il tuo anno</translation>
    </message>
    <message>
        <source>Your year starts on your birthday. Each dot is a week since then.</source>
        <translation>Il tuo anno inizia al compleanno. Ogni punto è una settimana da allora.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Compleanno</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>BookmarksEditor</name>
    <message>
        <source>Bookmarks</source>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>The first 5 appear in the widget.</source>
        <translation>I primi 5 compaiono nel widget.</translation>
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
        <translation>Aggiungi segnalibri</translation>
    </message>
    <message>
        <source>Edit bookmarks</source>
        <translation>Modifica segnalibri</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Today&apos;s events · click for the agenda</source>
        <translation>Eventi di oggi · fai clic per l&apos;agenda</translation>
    </message>
</context>
<context>
    <name>CalendarWidgetModel</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>No more events</source>
        <translation>Nessun altro evento</translation>
    </message>
    <message>
        <source>for today</source>
        <translation>per oggi</translation>
    </message>
    <message>
        <source>%1 · in %2 min</source>
        <extracomment>%1 is the event&apos;s start time, %2 a number of minutes until it starts.</extracomment>
        <translation>%1 · tra %2 min</translation>
    </message>
    <message>
        <source>Now · until %1</source>
        <extracomment>%1 is the time the event ends.</extracomment>
        <translation>Ora · fino alle %1</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Cronologia appunti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Copied text appears here.</source>
        <translation>Il testo copiato compare qui.</translation>
    </message>
</context>
<context>
    <name>ClipboardWidget</name>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Ancora niente copiato</translation>
    </message>
    <message>
        <source>Click to see recent copies · click an item to copy it again</source>
        <translation>Fai clic per le copie recenti · fai clic su un elemento per copiarlo di nuovo</translation>
    </message>
</context>
<context>
    <name>ColorDetailView</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color format&apos;s name, such as HEX or RGB.</extracomment>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Elimina colore</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Pick a color anywhere on screen; its hex code is copied</source>
        <translation>Preleva un colore ovunque sullo schermo; il suo codice esadecimale viene copiato</translation>
    </message>
    <message>
        <source>Color picking isn&apos;t available on this desktop</source>
        <translation>Il prelievo dei colori non è disponibile su questo desktop</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Contagocce</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Preleva un colore</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>%1 · click for details</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 · fai clic per i dettagli</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Elimina colore</translation>
    </message>
    <message>
        <source>Delete this color</source>
        <translation>Elimina questo colore</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Favorite Contact</source>
        <translation>Contatto preferito</translation>
    </message>
    <message>
        <source>Tamsel can&apos;t read your contacts. Add them to your desktop&apos;s address book (Contacts), or put vCard files in ~/.local/share/contacts.</source>
        <translation>Tamsel non può leggere i contatti. Aggiungili alla rubrica del desktop (Contatti) o metti file vCard in ~/.local/share/contacts.</translation>
    </message>
    <message>
        <source>Name, phone or email</source>
        <translation>Nome, telefono o email</translation>
    </message>
</context>
<context>
    <name>ContactWidget</name>
    <message>
        <source>Call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Call: %1”.</extracomment>
        <translation>Chiama %1</translation>
    </message>
    <message>
        <source>Video call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Video call: %1”.</extracomment>
        <translation>Videochiama %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Message: %1”.</extracomment>
        <translation>Messaggio a %1</translation>
    </message>
    <message>
        <source>Email %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Email: %1”.</extracomment>
        <translation>Email a %1</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Contatto preferito</translation>
    </message>
    <message>
        <source>Choose someone</source>
        <translation>Scegli qualcuno</translation>
    </message>
    <message>
        <source>Choose Contact…</source>
        <translation>Scegli contatto…</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Rimuovi contatto</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Currency &amp; units</source>
        <translation>Valute e unità</translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation>1 %1 = %2 %3</translation>
    </message>
    <message>
        <source>Loading rate…</source>
        <translation>Caricamento tasso…</translation>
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
        <translation>Unità</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>European Central Bank rates via Frankfurter</source>
        <translation>Tassi della Banca centrale europea tramite Frankfurter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>ConverterWidget</name>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Convert currencies and units</source>
        <translation>Converti valute e unità</translation>
    </message>
</context>
<context>
    <name>CountdownEditor</name>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>What are you counting down to?</source>
        <translation>A cosa stai facendo il conto alla rovescia?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Clear Countdown</source>
        <translation>Cancella conto alla rovescia</translation>
    </message>
</context>
<context>
    <name>CountdownModel</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 giorno fa</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Today!</source>
        <translation>Oggi!</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Summer vacation</source>
        <translation>Vacanze estive</translation>
    </message>
</context>
<context>
    <name>CountdownWidget</name>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Set a date</source>
        <translation>Imposta una data</translation>
    </message>
    <message>
        <source>Days left until something you&apos;re looking forward to</source>
        <translation>Giorni che mancano a qualcosa che aspetti</translation>
    </message>
</context>
<context>
    <name>CryptoService</name>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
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
        <translation>Cripto</translation>
    </message>
    <message>
        <source>Top 5 cryptocurrencies · click for details</source>
        <translation>Le 5 principali criptovalute · fai clic per i dettagli</translation>
    </message>
</context>
<context>
    <name>CryptoWidgetModel</name>
    <message>
        <source>Crypto Top 5 · %1</source>
        <extracomment>%1 is the ranking&apos;s name, such as “Market cap”.</extracomment>
        <translation>Cripto Top 5 · %1</translation>
    </message>
    <message>
        <source>Powered by CoinGecko · USD</source>
        <translation>Dati CoinGecko · USD</translation>
    </message>
    <message>
        <source>Market data: %1 Exchange · USD</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Dati di mercato: %1 Exchange · USD</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
</context>
<context>
    <name>DateWidget</name>
    <message>
        <source>Today — click to open your calendar app</source>
        <translation>Oggi — fai clic per aprire l&apos;app del calendario</translation>
    </message>
</context>
<context>
    <name>DayPlanModel</name>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <translation>Niente in programma oggi</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Finito per oggi</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 evento</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n evento</numerusform>
            <numerusform>%n eventi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayPlanWidget</name>
    <message>
        <source>Day Plan</source>
        <translation>Programma del giorno</translation>
    </message>
    <message>
        <source>Your day — click for the full agenda</source>
        <translation>La tua giornata — fai clic per l&apos;agenda completa</translation>
    </message>
</context>
<context>
    <name>Deliveries</name>
    <message>
        <source>Waiting for the first update</source>
        <translation>In attesa del primo aggiornamento</translation>
    </message>
    <message>
        <source>Tracking numbers</source>
        <translation>Numeri di tracciamento</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>prevista %1</translation>
    </message>
</context>
<context>
    <name>DeliveriesModel</name>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Set up tracking</source>
        <translation>Configura il tracciamento</translation>
    </message>
    <message>
        <source>Add your Parcel key</source>
        <translation>Aggiungi la chiave Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Nessuna spedizione attiva</translation>
    </message>
    <message>
        <source>Add a tracking number</source>
        <translation>Aggiungi un numero di tracciamento</translation>
    </message>
    <message>
        <source>Add your 17TRACK key</source>
        <translation>Aggiungi la chiave 17TRACK</translation>
    </message>
    <message>
        <source>No deliveries in Parcel.</source>
        <translation>Nessuna spedizione in Parcel.</translation>
    </message>
    <message>
        <source>Add a tracking number to start.</source>
        <translation>Aggiungi un numero di tracciamento per iniziare.</translation>
    </message>
    <message>
        <source>From Parcel · updated %1</source>
        <extracomment>%1 is the time of the last update, or “never”.</extracomment>
        <translation>Da Parcel · aggiornato %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>From 17TRACK · checked every 30 minutes</source>
        <translation>Da 17TRACK · controllato ogni 30 minuti</translation>
    </message>
    <message>
        <source>Click a delivery, then Open Tracking to see it on the carrier&apos;s site</source>
        <translation>Fai clic su una spedizione, poi su Apri tracciamento per vederla sul sito del corriere</translation>
    </message>
</context>
<context>
    <name>DeliveriesPanel</name>
    <message>
        <source>Deliveries</source>
        <translation>Spedizioni</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>DeliveriesWidget</name>
    <message>
        <source>Deliveries</source>
        <translation>Spedizioni</translation>
    </message>
    <message>
        <source>Your deliveries — click to see them all or add one</source>
        <translation>Le tue spedizioni — fai clic per vederle tutte o aggiungerne una</translation>
    </message>
</context>
<context>
    <name>DeliveryDetail</name>
    <message>
        <source>Copy tracking number</source>
        <translation>Copia numero di tracciamento</translation>
    </message>
    <message>
        <source>Open Tracking</source>
        <translation>Apri tracciamento</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Team standup</source>
        <translation>Riunione del team</translation>
    </message>
    <message>
        <source>Client call</source>
        <translation>Chiamata cliente</translation>
    </message>
    <message>
        <source>Gym</source>
        <translation>Palestra</translation>
    </message>
    <message>
        <source>Dinner with friends</source>
        <translation>Cena con amici</translation>
    </message>
    <message>
        <source>Dentist</source>
        <translation>Dentista</translation>
    </message>
    <message>
        <source>Flight to Rome</source>
        <translation>Volo per Roma</translation>
    </message>
    <message>
        <source>Linate Airport</source>
        <translation>Aeroporto di Linate</translation>
    </message>
    <message>
        <source>Product launch</source>
        <translation>Lancio del prodotto</translation>
    </message>
    <message>
        <source>Send the invoice</source>
        <translation>Inviare la fattura</translation>
    </message>
    <message>
        <source>Call the bank</source>
        <translation>Chiamare la banca</translation>
    </message>
    <message>
        <source>Buy flowers</source>
        <translation>Comprare i fiori</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Rinnovare il passaporto</translation>
    </message>
</context>
<context>
    <name>DevTools</name>
    <message>
        <source>Type a number of seconds</source>
        <translation>Inserisci un numero di secondi</translation>
    </message>
</context>
<context>
    <name>DevToolsPanel</name>
    <message>
        <source>Tool</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Nuovo UUID</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Decodifica</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Unix seconds; empty means now</source>
        <translation>Secondi Unix; vuoto = adesso</translation>
    </message>
</context>
<context>
    <name>DevToolsPanelModel</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Ora Unix</translation>
    </message>
    <message>
        <source>Not valid Base64</source>
        <translation>Base64 non valido</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>JSON non valido</translation>
    </message>
</context>
<context>
    <name>DevToolsWidget</name>
    <message>
        <source>Dev Tools</source>
        <translation>Strumenti sviluppatore</translation>
    </message>
    <message>
        <source>UUID, hash, Base64…</source>
        <translation>UUID, hash, Base64…</translation>
    </message>
    <message>
        <source>Generate UUIDs and passwords, encode Base64, hash, format JSON and convert timestamps · works offline</source>
        <translation>Genera UUID e password, codifica Base64, calcola hash, formatta JSON e converti timestamp · funziona offline</translation>
    </message>
</context>
<context>
    <name>DevicesDetailView</name>
    <message>
        <source>Device Batteries</source>
        <translation>Batterie dispositivi</translation>
    </message>
    <message>
        <source>How to set up</source>
        <translation>Come configurare</translation>
    </message>
    <message>
        <source>&lt;b&gt;iPhone, iPad and Apple Watch:&lt;/b&gt; connect the iPhone to this computer with a cable once and tap “Trust”. Phones that usbmuxd also finds on the network are read over Wi-Fi as well.</source>
        <translation>&lt;b&gt;iPhone, iPad e Apple Watch:&lt;/b&gt; collega una volta l&apos;iPhone a questo computer con un cavo e tocca «Autorizza». I telefoni che usbmuxd trova anche in rete vengono letti pure tramite Wi-Fi.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Tamsel reads it, and the Apple Watch paired with it, every 2 minutes while it answers over the cable or Wi-Fi. iPhones off the charger often stop answering over Wi-Fi; Tamsel then shows the last level it read, grayed out, with when it was read.</source>
        <translation>Tamsel lo legge, insieme all&apos;Apple Watch abbinato, ogni 2 minuti finché risponde via cavo o Wi-Fi. Gli iPhone non in carica spesso smettono di rispondere via Wi-Fi; Tamsel mostra allora l&apos;ultimo livello letto, in grigio, con l&apos;ora della lettura.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headphones, mice and keyboards&lt;/b&gt; show up by themselves while connected over Bluetooth, if they report their battery level.</source>
        <translation>&lt;b&gt;Cuffie, mouse e tastiere&lt;/b&gt; compaiono da soli quando sono connessi via Bluetooth, se comunicano il livello della batteria.</translation>
    </message>
</context>
<context>
    <name>DevicesRules</name>
    <message>
        <source>%1 · %2% when last read, %3</source>
        <extracomment>%1 is a device&apos;s name, %2 its charge in percent, %3 a relative time, such as “5 minutes ago”.</extracomment>
        <translation>%1 · %2% all&apos;ultima lettura, %3</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Aggiornato %1</translation>
    </message>
    <message>
        <source>Not connected · last read %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Non connesso · ultima lettura %1</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Click to set up</source>
        <translation>Fai clic per configurare</translation>
    </message>
</context>
<context>
    <name>DotProgressModel</name>
    <message>
        <source>Week %1 of 52</source>
        <extracomment>%1 is the week&apos;s number in the year.</extracomment>
        <translation>Settimana %1 di 52</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <extracomment>%1 is the day&apos;s number in the month, %2 how many days the month has.</extracomment>
        <translation>Giorno %1 di %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Hour %1 of 24</source>
        <extracomment>%1 is the hour&apos;s number in the day.</extracomment>
        <translation>Ora %1 di 24</translation>
    </message>
    <message>
        <source>Your year · %1</source>
        <extracomment>%1 is the user&apos;s age in years, a bare number.</extracomment>
        <translation>Il tuo anno · %1</translation>
    </message>
    <message>
        <source>Week %1 of your year · Happy birthday!</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday.</extracomment>
        <translation>Settimana %1 del tuo anno · Buon compleanno!</translation>
    </message>
    <message numerus="yes">
        <source>Week %1 of your year · %n days to your birthday</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday; %n the days until the next one.</extracomment>
        <translation>
            <numerusform>Settimana %1 del tuo anno · %n giorno al compleanno</numerusform>
            <numerusform>Settimana %1 del tuo anno · %n giorni al compleanno</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsWidget</name>
    <message>
        <source>Open Downloads</source>
        <translation>Apri Scaricati</translation>
    </message>
    <message>
        <source>No downloads</source>
        <translation>Nessun download</translation>
    </message>
</context>
<context>
    <name>DrinkLog</name>
    <message>
        <source>Beer</source>
        <translation>Birra</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Vino</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Superalcolici</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Cocktail</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 oggi</translation>
    </message>
    <message>
        <source>%1 of %2 this week</source>
        <extracomment>%1 is the number of drinks this week, %2 the weekly limit.</extracomment>
        <translation>%1 di %2 questa settimana</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 questa settimana</translation>
    </message>
    <message>
        <source>Weekly limit: none</source>
        <translation>Limite settimanale: nessuno</translation>
    </message>
    <message>
        <source>Weekly limit: %1</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Limite settimanale: %1</translation>
    </message>
    <message>
        <source>Log a drink (%1)</source>
        <extracomment>%1 is a kind of drink, such as “Beer”.</extracomment>
        <translation>Registra una bevanda (%1)</translation>
    </message>
</context>
<context>
    <name>DrinksPanel</name>
    <message>
        <source>Drinks</source>
        <translation>Bevande</translation>
    </message>
    <message>
        <source>One drink is a beer, a glass of wine, a shot or a cocktail. Your log stays on this computer.</source>
        <translation>Una bevanda è una birra, un bicchiere di vino, uno shot o un cocktail. Il registro resta su questo computer.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DrinksWidget</name>
    <message>
        <source>Remove Last Drink</source>
        <translation>Rimuovi ultima bevanda</translation>
    </message>
    <message>
        <source>Drinks you log today and this week · click for the week and your limit</source>
        <translation>Bevande registrate oggi e questa settimana · fai clic per la settimana e il limite</translation>
    </message>
</context>
<context>
    <name>EditableTile</name>
    <message>
        <source>Drag to move it</source>
        <translation>Trascina per spostarlo</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Rimuovi dalla barra</translation>
    </message>
</context>
<context>
    <name>EmojiEditor</name>
    <message>
        <source>Favorite Emoji</source>
        <translation>Emoji preferite</translation>
    </message>
    <message>
        <source>Type or paste emoji</source>
        <translation>Digita o incolla emoji</translation>
    </message>
    <message>
        <source>The first 9 appear in the widget. Click one there to copy it.</source>
        <translation>Le prime 9 compaiono nel widget. Fai clic su una per copiarla.</translation>
    </message>
    <message>
        <source>Character Map…</source>
        <translation>Mappa caratteri…</translation>
    </message>
</context>
<context>
    <name>EmojiWidget</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is an emoji character.</extracomment>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>Edit your favorite emoji</source>
        <translation>Modifica le emoji preferite</translation>
    </message>
</context>
<context>
    <name>EventKitService</name>
    <message>
        <source>No calendar found</source>
        <extracomment>Neither the calendar server nor a calendar folder was found.</extracomment>
        <translation>Nessun calendario trovato</translation>
    </message>
    <message>
        <source>Calendar can&apos;t be read</source>
        <extracomment>The calendar server refused, or the calendar folder is unreadable.</extracomment>
        <translation>Impossibile leggere il calendario</translation>
    </message>
    <message>
        <source>Click to look again</source>
        <extracomment>A click searches for the calendar server and the calendar folder again.</extracomment>
        <translation>Fai clic per cercare di nuovo</translation>
    </message>
    <message>
        <source>Click to open your calendar app</source>
        <extracomment>A click opens the desktop&apos;s default calendar program, where calendars are set up.</extracomment>
        <translation>Fai clic per aprire l&apos;app del calendario</translation>
    </message>
</context>
<context>
    <name>FileIconButton</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Rimuovi dallo scaffale</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Type at least 2 letters.</source>
        <translation>Digita almeno 2 lettere.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>No files found.</source>
        <translation>Nessun file trovato.</translation>
    </message>
</context>
<context>
    <name>FileSearchPanel</name>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Click to open · Ctrl+click to show in its folder</source>
        <translation>Fai clic per aprire · Ctrl+clic per mostrarlo nella cartella</translation>
    </message>
</context>
<context>
    <name>FileSearchWidget</name>
    <message>
        <source>Find files…</source>
        <translation>Trova file…</translation>
    </message>
    <message>
        <source>Find files by name in your home folder</source>
        <translation>Trova file per nome nella cartella home</translation>
    </message>
</context>
<context>
    <name>FileShelfWidget</name>
    <message>
        <source>Clear Shelf</source>
        <translation>Svuota scaffale</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Scaffale file</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Trascina qui i file</translation>
    </message>
    <message>
        <source>Drop files to keep them handy · drag them out to use them</source>
        <translation>Trascina qui i file per averli a portata di mano · trascinali fuori per usarli</translation>
    </message>
</context>
<context>
    <name>FocusDurationView</name>
    <message>
        <source>Focus length</source>
        <translation>Durata concentrazione</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Do Not Disturb turns on while the timer runs</source>
        <translation>Non disturbare si attiva mentre il timer è in corso</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Avvia concentrazione</translation>
    </message>
</context>
<context>
    <name>FocusTimerModel</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizzato…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>FocusTimerWidget</name>
    <message>
        <source>Start or pause</source>
        <translation>Avvia o metti in pausa</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Imposta tempo</translation>
    </message>
    <message>
        <source>Choose how long to focus</source>
        <translation>Scegli per quanto concentrarti</translation>
    </message>
</context>
<context>
    <name>FreeformHandles</name>
    <message>
        <source>Drag to move · drag an edge or corner to resize</source>
        <translation>Trascina per spostare · trascina un bordo o un angolo per ridimensionare</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Launch Tamsel at login</source>
        <translation>Avvia Tamsel all&apos;accesso</translation>
    </message>
    <message>
        <source>Tamsel starts in the tray and shows the bar when you sign in.</source>
        <translation>Tamsel si avvia nell&apos;area di notifica e mostra la barra quando accedi.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Mostra icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>When it&apos;s hidden, right-click the bar to open Settings.</source>
        <translation>Se è nascosta, fai clic destro sulla barra per aprire le Impostazioni.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System Default follows the language set for your desktop in its settings (Region &amp; Language).</source>
        <translation>Predefinita di sistema segue la lingua impostata per il desktop nelle sue impostazioni (Regione e lingua).</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>When you set the dock to hide automatically in your desktop&apos;s settings, the bar moves to the bottom edge; when you turn that off, it goes back where it was.</source>
        <translation>Se nelle impostazioni del desktop il dock si nasconde automaticamente, la barra si sposta sul bordo inferiore; se lo disattivi, torna dov&apos;era.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Drag the bar to any screen.</source>
        <translation>Trascina la barra su qualsiasi schermo.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Monitor principale</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Nascondi automaticamente</translation>
    </message>
    <message>
        <source>The bar appears when the mouse touches its screen edge.</source>
        <translation>La barra compare quando il mouse tocca il bordo dello schermo.</translation>
    </message>
    <message>
        <source>Automatic width</source>
        <translation>Larghezza automatica</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Larghezza barra</translation>
    </message>
    <message>
        <source>Restart Tamsel to change the language?</source>
        <translation>Riavviare Tamsel per cambiare lingua?</translation>
    </message>
    <message>
        <source>Tamsel switches to the new language the next time it opens.</source>
        <translation>Tamsel passerà alla nuova lingua al prossimo avvio.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Through the desktop&apos;s shortcuts portal</source>
        <translation>Tramite il portale delle scorciatoie del desktop</translation>
    </message>
    <message>
        <source>Through X11 key grabs</source>
        <translation>Tramite la cattura dei tasti di X11</translation>
    </message>
    <message>
        <source>This desktop lets no program set global keys. In its own keyboard shortcut settings, bind keys to the commands tamsel --toggle-bar, tamsel --show-quick-send and tamsel --show-ask.</source>
        <translation>Questo desktop non consente ad alcun programma di impostare tasti globali. Nelle sue impostazioni delle scorciatoie da tastiera, assegna dei tasti ai comandi tamsel --toggle-bar, tamsel --show-quick-send e tamsel --show-ask.</translation>
    </message>
    <message>
        <source>Take the dock&apos;s place when it hides</source>
        <translation>Prendi il posto del dock quando si nasconde</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcut dialog was cancelled or refused, so the keys are not set. Turn Keyboard shortcuts off and on to be asked again.</source>
        <translation>La finestra delle scorciatoie del desktop è stata annullata o rifiutata, quindi i tasti non sono impostati. Disattiva e riattiva «Scorciatoie da tastiera» per ricevere di nuovo la richiesta.</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcuts portal did not set the keys. Turn Keyboard shortcuts off and on to try again.</source>
        <translation>Il portale delle scorciatoie del desktop non ha impostato i tasti. Disattiva e riattiva «Scorciatoie da tastiera» per riprovare.</translation>
    </message>
    <message>
        <source>Alt+Super+L shows or hides the bar · Alt+Super+M opens a quick message · Alt+Super+I opens Ask</source>
        <translation>Alt+Super+L mostra o nasconde la barra · Alt+Super+M apre un messaggio rapido · Alt+Super+I apre «Chiedi»</translation>
    </message>
</context>
<context>
    <name>HabitsEditor</name>
    <message>
        <source>Habits</source>
        <translation>Abitudini</translation>
    </message>
    <message>
        <source>New habit, e.g. Read 20 minutes</source>
        <translation>Nuova abitudine, es. Leggere 20 minuti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>The first 3 appear in the widget, with the last 7 days. Click today&apos;s dot when you&apos;ve done it.</source>
        <translation>Le prime 3 compaiono nel widget con gli ultimi 7 giorni. Fai clic sul punto di oggi quando l&apos;hai fatto.</translation>
    </message>
</context>
<context>
    <name>HabitsModel</name>
    <message>
        <source>Read 20 minutes</source>
        <translation>Leggere 20 minuti</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Camminare</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Stretching</translation>
    </message>
    <message>
        <source>Today — click to mark done</source>
        <translation>Oggi — fai clic per segnare come fatto</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsWidget</name>
    <message>
        <source>Edit Habits…</source>
        <translation>Modifica abitudini…</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Abitudini</translation>
    </message>
    <message>
        <source>Add a habit</source>
        <translation>Aggiungi un&apos;abitudine</translation>
    </message>
</context>
<context>
    <name>Headphones</name>
    <message>
        <source>Disconnecting…</source>
        <translation>Disconnessione…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>No headphones paired</source>
        <translation>Nessuna cuffia abbinata</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
</context>
<context>
    <name>HintTile</name>
    <message>
        <source>Right-click → Settings to add widgets</source>
        <translation>Clic destro → Impostazioni per aggiungere widget</translation>
    </message>
</context>
<context>
    <name>HolidayPanel</name>
    <message>
        <source>Public holidays · %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Festività · %1</translation>
    </message>
    <message>
        <source>Holidays from Nager.Date, for the region set in your system&apos;s language and region settings.</source>
        <translation>Festività da Nager.Date, per la regione impostata nelle impostazioni di lingua e regione del sistema.</translation>
    </message>
</context>
<context>
    <name>HolidayService</name>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message numerus="yes">
        <source>In %n days · %1</source>
        <extracomment>%1 is the holiday&apos;s date, such as “Mon 6 May”; %n the days until it.</extracomment>
        <translation>
            <numerusform>Tra %n giorno · %1</numerusform>
            <numerusform>Tra %n giorni · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No holidays listed: %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Nessuna festività: %1</translation>
    </message>
</context>
<context>
    <name>HolidayWidget</name>
    <message>
        <source>The next public holiday where you live · click for the next ones</source>
        <translation>La prossima festività dove vivi · fai clic per le successive</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <source>Show or hide the bar</source>
        <translation>Mostra o nascondi la barra</translation>
    </message>
    <message>
        <source>Quick message</source>
        <translation>Messaggio rapido</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
</context>
<context>
    <name>IPAddressPanel</name>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>IP pubblico</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>IP locale</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenza</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>IPAddressWidget</name>
    <message>
        <source>Your public IP and the country the internet sees · click for details</source>
        <translation>Il tuo IP pubblico e il paese visto da internet · fai clic per i dettagli</translation>
    </message>
</context>
<context>
    <name>InfoRow</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>JoinButton</name>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Keep Awake: off</source>
        <translation>Mantieni attivo: no</translation>
    </message>
    <message>
        <source>Awake until you stop it</source>
        <translation>Attivo finché non lo fermi</translation>
    </message>
    <message>
        <source>Awake until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Attivo fino alle %1</translation>
    </message>
</context>
<context>
    <name>KeepAwakeWidget</name>
    <message>
        <source>Keep the display from sleeping for a while</source>
        <translation>Impedisci allo schermo di spegnersi per un po&apos;</translation>
    </message>
    <message>
        <source>30m</source>
        <extracomment>A button: 30 minutes, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1h</source>
        <extracomment>A button: 1 hour, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>1 h</translation>
    </message>
    <message>
        <source>2h</source>
        <extracomment>A button: 2 hours, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>2 h</translation>
    </message>
</context>
<context>
    <name>KeySetup</name>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
</context>
<context>
    <name>KeySetupModel</name>
    <message>
        <source>Connect Parcel</source>
        <translation>Collega Parcel</translation>
    </message>
    <message>
        <source>Connect 17TRACK</source>
        <translation>Collega 17TRACK</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Chiave API Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Chiave API 17TRACK</translation>
    </message>
    <message>
        <source>Get your key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Ottieni la chiave su %1</translation>
    </message>
    <message>
        <source>Get a free key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Ottieni una chiave gratuita su %1</translation>
    </message>
    <message>
        <source>Needs Parcel Premium. The key stays in your keyring and is sent only to Parcel.</source>
        <translation>Richiede Parcel Premium. La chiave resta nel portachiavi e viene inviata solo a Parcel.</translation>
    </message>
    <message>
        <source>Sign up at %1, then copy the key from Settings → Security → Access Key. The key stays in your keyring and is sent only to 17TRACK.</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Registrati su %1, poi copia la chiave da Settings → Security → Access Key. La chiave resta nel portachiavi e viene inviata solo a 17TRACK.</translation>
    </message>
</context>
<context>
    <name>LocalAILogs</name>
    <message>
        <source>Claude Code · session</source>
        <translation>Claude Code · sessione</translation>
    </message>
    <message numerus="yes">
        <source>%n replies · resets %1 · %2 today</source>
        <extracomment>%1 is the time the session&apos;s limit resets, %2 a number of tokens, such as “1.2M tok”.</extracomment>
        <translation>
            <numerusform>%n risposta · azzera %1 · %2 oggi</numerusform>
            <numerusform>%n risposte · azzera %1 · %2 oggi</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>No session in progress · %1 tokens today</source>
        <extracomment>%1 is a number of tokens, such as “1.2M”.</extracomment>
        <translation>Nessuna sessione in corso · %1 token oggi</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limite</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>settimanale</translation>
    </message>
    <message>
        <source>resets %1</source>
        <extracomment>%1 is when the limit resets: a time to come, such as “in 2h 5m” or “Mon 14:00”.</extracomment>
        <translation>azzera %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>azzerato</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>tra %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>tra %1 h %2 min</translation>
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
        <translation>Il server del modello su questo computer non è raggiungibile.</translation>
    </message>
    <message>
        <source>The model server&apos;s answer can&apos;t be read.</source>
        <translation>La risposta del server del modello non è leggibile.</translation>
    </message>
    <message>
        <source>The model server stopped answering.</source>
        <translation>Il server del modello ha smesso di rispondere.</translation>
    </message>
    <message>
        <source>The model server answered with status %1.</source>
        <extracomment>%1 is an HTTP status number, such as 500.</extracomment>
        <translation>Il server del modello ha risposto con lo stato %1.</translation>
    </message>
</context>
<context>
    <name>MailCounter</name>
    <message>
        <source>Inbox zero</source>
        <translation>Posta in arrivo vuota</translation>
    </message>
    <message>
        <source>Counting…</source>
        <extracomment>The mail tile while it asks the mail program for its unread count.</extracomment>
        <translation>Conteggio…</translation>
    </message>
    <message>
        <source>%1 is closed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 è chiuso</translation>
    </message>
    <message>
        <source>%1 is open</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 è aperto</translation>
    </message>
    <message>
        <source>No mailbox found</source>
        <translation>Nessuna casella di posta trovata</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 non è installato</translation>
    </message>
    <message>
        <source>Can&apos;t count mail</source>
        <translation>Impossibile contare la posta</translation>
    </message>
    <message numerus="yes">
        <source>%1 unread</source>
        <extracomment>%1 is the number of unread messages</extracomment>
        <translation>
            <numerusform>%1 non letto</numerusform>
            <numerusform>%1 non letti</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail program is closed</source>
        <translation>Il programma di posta è chiuso</translation>
    </message>
    <message>
        <source>The mail program is open</source>
        <translation>Il programma di posta è aperto</translation>
    </message>
    <message>
        <source>No mail program is installed</source>
        <translation>Nessun programma di posta installato</translation>
    </message>
    <message>
        <source>Unread messages can&apos;t be counted</source>
        <extracomment>Below &quot;Evolution is open&quot;: the program runs, but its unread messages can&apos;t be counted.</extracomment>
        <translation>Impossibile contare i messaggi non letti</translation>
    </message>
</context>
<context>
    <name>MailWidget</name>
    <message>
        <source>Mail</source>
        <translation>Posta</translation>
    </message>
    <message>
        <source>Unread messages in your mail program&apos;s inbox. Click to open it.</source>
        <translation>Messaggi non letti nella posta in arrivo del programma di posta. Fai clic per aprirlo.</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <source>No data yet.</source>
        <translation>Ancora nessun dato.</translation>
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
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Finnhub API key</source>
        <translation>Chiave API Finnhub</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>CoinGecko demo key (optional)</source>
        <translation>Chiave demo CoinGecko (facoltativa)</translation>
    </message>
    <message>
        <source>Only used for the market-cap ranking; a free CoinGecko demo key raises its rate limit.</source>
        <translation>Usata solo per la classifica per capitalizzazione; una chiave demo CoinGecko gratuita alza il limite di richieste.</translation>
    </message>
    <message>
        <source>Prices are for information only and are not investment advice.</source>
        <translation>I prezzi sono solo informativi e non costituiscono consulenza finanziaria.</translation>
    </message>
    <message>
        <source>Stocks use your own free key, saved in your keyring.</source>
        <translation>Le azioni usano la tua chiave gratuita, salvata nel tuo portachiavi.</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Cripto top 5</translation>
    </message>
</context>
<context>
    <name>MarketsSettingsModel</name>
    <message>
        <source>Get one at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Ottienila su %1</translation>
    </message>
</context>
<context>
    <name>MeetingLink</name>
    <message>
        <source>Join the meeting</source>
        <translation>Partecipa alla riunione</translation>
    </message>
    <message>
        <source>Join on %1</source>
        <extracomment>%1 is the name of a video-meeting service, such as Zoom or Teams.</extracomment>
        <translation>Partecipa tramite %1</translation>
    </message>
</context>
<context>
    <name>MeetingReminders</name>
    <message>
        <source>Upcoming event</source>
        <translation>Prossimo evento</translation>
    </message>
    <message>
        <source>Starts at %1 · Join on %2</source>
        <extracomment>%1 is the event&apos;s start time, %2 the name of a video-meeting service such as Zoom.</extracomment>
        <translation>Inizia alle %1 · Partecipa tramite %2</translation>
    </message>
    <message>
        <source>Starts at %1</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Inizia alle %1</translation>
    </message>
    <message>
        <source>Starts at %1 · Join the meeting</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Inizia alle %1 · Partecipa alla riunione</translation>
    </message>
</context>
<context>
    <name>MicMuteWidget</name>
    <message>
        <source>No sound server is running</source>
        <translation>Nessun server audio in esecuzione</translation>
    </message>
    <message>
        <source>Unmute the microphone</source>
        <translation>Riattiva il microfono</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Silenzia il microfono</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenziato</translation>
    </message>
    <message>
        <source>On · %1%</source>
        <extracomment>%1 is the microphone&apos;s volume in percent.</extracomment>
        <translation>Attivo · %1%</translation>
    </message>
</context>
<context>
    <name>MirroringModel</name>
    <message>
        <source>No display by cable</source>
        <translation>Nessun monitor via cavo</translation>
    </message>
    <message>
        <source>1 display</source>
        <translation>1 monitor</translation>
    </message>
    <message numerus="yes">
        <source>%n displays</source>
        <translation>
            <numerusform>%n monitor</numerusform>
            <numerusform>%n monitor</numerusform>
        </translation>
    </message>
    <message>
        <source>Mirroring · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Duplicazione · %1</translation>
    </message>
    <message>
        <source>Extended · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Esteso · %1</translation>
    </message>
    <message>
        <source>Can&apos;t switch: this desktop offers no display configuration service</source>
        <translation>Impossibile cambiare: questo desktop non offre alcun servizio di configurazione degli schermi</translation>
    </message>
    <message>
        <source>Can&apos;t mirror: the displays share no resolution</source>
        <translation>Impossibile duplicare: gli schermi non hanno una risoluzione in comune</translation>
    </message>
    <message>
        <source>The display configuration service did not answer</source>
        <translation>Il servizio di configurazione degli schermi non ha risposto</translation>
    </message>
    <message>
        <source>The display configuration service refused the change</source>
        <translation>Il servizio di configurazione degli schermi ha rifiutato la modifica</translation>
    </message>
</context>
<context>
    <name>MirroringWidget</name>
    <message>
        <source>Screen Mirroring</source>
        <translation>Duplicazione schermo</translation>
    </message>
    <message>
        <source>Extend the desktop again</source>
        <translation>Estendi di nuovo il desktop</translation>
    </message>
    <message>
        <source>Mirror this screen on the connected display</source>
        <translation>Duplica questo schermo sul monitor collegato</translation>
    </message>
    <message>
        <source>Mirror to a wireless display (Wi-Fi) in the display settings</source>
        <translation>Duplica su un monitor wireless (Wi-Fi) nelle impostazioni dei monitor</translation>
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
        <translation>Luna nuova</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Luna crescente</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Primo quarto</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Gibbosa crescente</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Luna piena</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Gibbosa calante</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Ultimo quarto</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Luna calante</translation>
    </message>
</context>
<context>
    <name>MoonPhaseModel</name>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1% illuminata</translation>
    </message>
</context>
<context>
    <name>MoveGrip</name>
    <message>
        <source>Drag to move Tamsel</source>
        <translation>Trascina per spostare Tamsel</translation>
    </message>
</context>
<context>
    <name>NetworkInfoService</name>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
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
        <translation>Con una VPN attiva vedi l&apos;indirizzo e il paese della VPN.</translation>
    </message>
    <message>
        <source>Your address comes from the trace page at %1/cdn-cgi/trace.</source>
        <extracomment>%1 is a web server&apos;s host name; the whole is its web address.</extracomment>
        <translation>L&apos;indirizzo viene dalla pagina di trace su %1/cdn-cgi/trace.</translation>
    </message>
    <message>
        <source>Your address comes from Cloudflare&apos;s trace page at www.cloudflare.com/cdn-cgi/trace.</source>
        <translation>L&apos;indirizzo viene dalla pagina di trace di Cloudflare su www.cloudflare.com/cdn-cgi/trace.</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network speed (all interfaces)</source>
        <translation>Velocità di rete (tutte le interfacce)</translation>
    </message>
</context>
<context>
    <name>NextMeetingModel</name>
    <message>
        <source>now</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes: the time until the meeting.</extracomment>
        <translation>tra %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes: the time until the meeting.</extracomment>
        <translation>tra %1 min</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>NextMeetingWidget</name>
    <message>
        <source>Next Meeting</source>
        <translation>Prossima riunione</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Nessun&apos;altra riunione oggi</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Quick Note</source>
        <translation>Nota rapida</translation>
    </message>
</context>
<context>
    <name>NotificationsSettings</name>
    <message>
        <source>Meetings</source>
        <translation>Riunioni</translation>
    </message>
    <message>
        <source>Remind me 5 minutes before, with a Join button</source>
        <translation>Avvisami 5 minuti prima, con un pulsante Partecipa</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Bevi acqua</translation>
    </message>
    <message>
        <source>Remind me to drink</source>
        <translation>Ricordami di bere</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Ogni %n minuto</numerusform>
            <numerusform>Ogni %n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n glasses</source>
        <translation>
            <numerusform>Obiettivo giornaliero: %n bicchiere</numerusform>
            <numerusform>Obiettivo giornaliero: %n bicchieri</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.</source>
        <translation>I promemoria arrivano tra le 9:00 e le 21:00 mentre il widget Bevi acqua è sulla barra, e si fermano quando raggiungi l&apos;obiettivo.</translation>
    </message>
    <message>
        <source>Remind me to charge my devices before trips</source>
        <translation>Ricordami di caricare i dispositivi prima dei viaggi</translation>
    </message>
    <message>
        <source>Warn when below %1%</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Avvisa sotto il %1%</translation>
    </message>
    <message>
        <source>Remind me %1 before I need to leave</source>
        <extracomment>%1 is a duration, such as “30 min” or “1 hour”.</extracomment>
        <translation>Avvisami %1 prima di dover partire</translation>
    </message>
    <message>
        <source>For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.</source>
        <translation>Per gli eventi con un indirizzo, Tamsel calcola quando devi partire, contando 30 minuti per arrivare, e ti dice quali dispositivi caricare. Usa i tuoi calendari.</translation>
    </message>
    <message>
        <source>Send Test Alert</source>
        <translation>Invia avviso di prova</translation>
    </message>
    <message>
        <source>iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.</source>
        <translation>Le batterie di iPhone, iPad e Apple Watch vengono lette via Wi-Fi da un iPhone autorizzato da questo computer, cuffie e altri accessori via Bluetooth. Attiva il widget Batterie dispositivi e fai clic per i passaggi di configurazione.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Batterie dispositivi</translation>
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
        <translation>1 ora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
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
        <translation>Nessuna riproduzione</translation>
    </message>
    <message>
        <source>Music player or Spotify</source>
        <translation>Lettore musicale o Spotify</translation>
    </message>
</context>
<context>
    <name>ParcelDelivery</name>
    <message>
        <source>Delivered</source>
        <translation>Consegnato</translation>
    </message>
    <message>
        <source>No recent updates</source>
        <translation>Nessun aggiornamento recente</translation>
    </message>
    <message>
        <source>In transit</source>
        <translation>In transito</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Pronto per il ritiro</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>In consegna</translation>
    </message>
    <message>
        <source>Not found yet</source>
        <translation>Non ancora trovato</translation>
    </message>
    <message>
        <source>Delivery attempt failed</source>
        <translation>Tentativo di consegna fallito</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Richiede attenzione</translation>
    </message>
    <message>
        <source>Label created</source>
        <translation>Etichetta creata</translation>
    </message>
    <message>
        <source>today</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>domani</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, such as “Mon 6 May”.
----------
%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>prevista %1</translation>
    </message>
</context>
<context>
    <name>ParcelForm</name>
    <message>
        <source>Adding…</source>
        <translation>Aggiunta…</translation>
    </message>
    <message>
        <source>Tracking number</source>
        <translation>Numero di tracciamento</translation>
    </message>
    <message>
        <source>What is it? e.g. New headphones</source>
        <translation>Cos&apos;è? es. Cuffie nuove</translation>
    </message>
</context>
<context>
    <name>ParcelService</name>
    <message>
        <source>Parcel is unreachable</source>
        <translation>Parcel non è raggiungibile</translation>
    </message>
    <message>
        <source>Check your Parcel API key</source>
        <translation>Controlla la chiave API Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Nessuna spedizione attiva</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Consegnato</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 è stato consegnato.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Pronto per il ritiro</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 attende il ritiro.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>In consegna</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 arriva oggi.</translation>
    </message>
    <message>
        <source>Add your Parcel API key first.</source>
        <translation>Aggiungi prima la chiave API Parcel.</translation>
    </message>
    <message>
        <source>Parcel is unreachable.</source>
        <translation>Parcel non è raggiungibile.</translation>
    </message>
    <message>
        <source>Parcel didn&apos;t accept it.</source>
        <translation>Parcel non l&apos;ha accettato.</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>Not available yet</source>
        <translation>Non ancora disponibile</translation>
    </message>
</context>
<context>
    <name>PlacementDetail</name>
    <message>
        <source>Sits just above the desktop&apos;s dock.</source>
        <translation>Appena sopra il dock del desktop.</translation>
    </message>
    <message>
        <source>Just below the top panel at the top of the screen.</source>
        <translation>Appena sotto il pannello superiore, in cima allo schermo.</translation>
    </message>
    <message>
        <source>Along the left edge; widgets arrange themselves in columns.</source>
        <translation>Lungo il bordo sinistro; i widget si dispongono in colonne.</translation>
    </message>
    <message>
        <source>Along the right edge; widgets arrange themselves in columns.</source>
        <translation>Lungo il bordo destro; i widget si dispongono in colonne.</translation>
    </message>
    <message>
        <source>Floats freely — drag it anywhere by its grip.</source>
        <translation>Fluttua libera — trascinala ovunque dalla maniglia.</translation>
    </message>
    <message>
        <source>Floats freely, and you resize it by dragging its edges.</source>
        <translation>Fluttua libera e si ridimensiona trascinandone i bordi.</translation>
    </message>
    <message>
        <source>Takes the dock&apos;s place at the bottom edge — set the dock to hide automatically.</source>
        <translation>Prende il posto del dock sul bordo inferiore — imposta il dock perché si nasconda automaticamente.</translation>
    </message>
    <message>
        <source>Bottom of screen</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Bordo inferiore</translation>
    </message>
    <message>
        <source>Sits at the bottom of the screen, above any panel there.</source>
        <translation>In fondo allo schermo, sopra un eventuale pannello.</translation>
    </message>
    <message>
        <source>Sits on the screen&apos;s very bottom edge, covering any panel there.</source>
        <translation>Proprio sul bordo inferiore dello schermo, coprendo un eventuale pannello.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <extracomment>%1 is a number: the new profile&apos;s place in the list.</extracomment>
        <translation>Profilo %1</translation>
    </message>
</context>
<context>
    <name>ProfilesSettings</name>
    <message>
        <source>Each profile remembers its widgets, their order, and the bar&apos;s position, style and size. Changes are saved into the active profile when you switch. Switch quickly from the tray icon.</source>
        <translation>Ogni profilo ricorda i suoi widget, il loro ordine e la posizione, lo stile e la dimensione della barra. Le modifiche vengono salvate nel profilo attivo quando cambi. Cambia rapidamente dall&apos;icona nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Change color</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Elimina progetto</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Remove step</source>
        <translation>Rimuovi passo</translation>
    </message>
    <message>
        <source>Next step…</source>
        <translation>Prossimo passo…</translation>
    </message>
</context>
<context>
    <name>ProjectRules</name>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>%1 is how many steps are done, %2 how many there are, %3 the percentage done.</extracomment>
        <translation>%1 di %2 · %3</translation>
    </message>
</context>
<context>
    <name>ProjectsEditor</name>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add what you&apos;re working on and its steps. Each step you check off moves the project forward; without steps, use the slider.</source>
        <translation>Aggiungi ciò su cui lavori e i suoi passi. Ogni passo spuntato fa avanzare il progetto; senza passi, usa il cursore.</translation>
    </message>
</context>
<context>
    <name>ProjectsEditorModel</name>
    <message>
        <source>Add a step…</source>
        <translation>Aggiungi un passo…</translation>
    </message>
    <message>
        <source>Add another step…</source>
        <translation>Aggiungi un altro passo…</translation>
    </message>
</context>
<context>
    <name>ProjectsTile</name>
    <message>
        <source>No next step</source>
        <translation>Nessun passo successivo</translation>
    </message>
    <message>
        <source>Add a project</source>
        <translation>Aggiungi un progetto</translation>
    </message>
    <message>
        <source>All projects done</source>
        <translation>Tutti i progetti completati</translation>
    </message>
</context>
<context>
    <name>ProjectsWidget</name>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Your projects — click to update progress and next steps</source>
        <translation>I tuoi progetti — fai clic per aggiornare avanzamento e prossimi passi</translation>
    </message>
</context>
<context>
    <name>QRCodePanel</name>
    <message>
        <source>Copy a link or some text, or type it below.</source>
        <translation>Copia un link o un testo, oppure scrivilo qui sotto.</translation>
    </message>
    <message>
        <source>Link or text</source>
        <translation>Link o testo</translation>
    </message>
</context>
<context>
    <name>QRCodeWidget</name>
    <message>
        <source>QR Code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Dagli appunti</translation>
    </message>
    <message>
        <source>Turn the copied link or text into a QR code to scan with your phone</source>
        <translation>Trasforma il link o il testo copiato in un codice QR da inquadrare con il telefono</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Write a note</source>
        <translation>Scrivi una nota</translation>
    </message>
</context>
<context>
    <name>QuickNoteWidget</name>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>A quick note, saved automatically</source>
        <translation>Una nota rapida, salvata automaticamente</translation>
    </message>
</context>
<context>
    <name>QuickSendModel</name>
    <message>
        <source>Couldn&apos;t send. Check that a mail app is set up to open email links.</source>
        <translation>Invio non riuscito. Controlla che un&apos;app di posta sia configurata per aprire i link email.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send. Check that an app for text messages (sms: links) is installed, and that the recipient is a phone number.</source>
        <translation>Invio non riuscito. Controlla che sia installata un&apos;app per i messaggi (link sms:) e che il destinatario sia un numero di telefono.</translation>
    </message>
    <message>
        <source>Handed to your mail app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Passato al programma di posta: invialo da lì. Destinatario: %1</translation>
    </message>
    <message>
        <source>Handed to your phone app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Passato all&apos;app del telefono: invialo da lì. Destinatario: %1</translation>
    </message>
</context>
<context>
    <name>QuickSendView</name>
    <message>
        <source>Quick</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>To: name, phone number or email</source>
        <translation>A: nome, numero di telefono o email</translation>
    </message>
    <message>
        <source>Add people to your desktop&apos;s address book (Contacts) to get suggestions.</source>
        <translation>Aggiungi persone alla rubrica del desktop (Contatti) per avere suggerimenti.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>QuickSendWidget</name>
    <message>
        <source>Quick</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Message or email</source>
        <translation>Messaggio o email</translation>
    </message>
    <message>
        <source>Send a quick message or email</source>
        <translation>Invia un messaggio o un&apos;email rapida</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Dark Mode</source>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <source>Keep Awake — the display won&apos;t sleep</source>
        <translation>Mantieni attivo — lo schermo non si spegne</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenzia</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Nascondi icone del desktop</translation>
    </message>
    <message>
        <source>Dark Mode can be switched here on GNOME and KDE Plasma; on this desktop, use its appearance settings</source>
        <translation>La modalità scura si può cambiare qui su GNOME e KDE Plasma; su questo desktop, usa le sue impostazioni di aspetto</translation>
    </message>
    <message>
        <source>Desktop icons can be hidden here on Xfce only</source>
        <translation>Le icone del desktop si possono nascondere da qui solo su Xfce</translation>
    </message>
</context>
<context>
    <name>RecentPhotosWidget</name>
    <message>
        <source>Recent Photos</source>
        <translation>Foto recenti</translation>
    </message>
    <message>
        <source>No photos yet</source>
        <translation>Ancora nessuna foto</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the photo&apos;s number, %2 how many photos there are.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Your latest photos — click to open the Pictures folder</source>
        <translation>Le tue ultime foto — fai clic per aprire la cartella Immagini</translation>
    </message>
    <message>
        <source>Can&apos;t read Pictures</source>
        <translation>Impossibile leggere Immagini</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Show My Photos</source>
        <translation>Mostra le mie foto</translation>
    </message>
</context>
<context>
    <name>ReminderListView</name>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Nothing left to do.</source>
        <translation>Niente da fare.</translation>
    </message>
    <message>
        <source>Mark as completed</source>
        <translation>Segna come completato</translation>
    </message>
    <message>
        <source>New reminder, press Enter</source>
        <translation>Nuovo promemoria, premi Invio</translation>
    </message>
    <message>
        <source>Open Calendar App</source>
        <translation>Apri l&apos;app del calendario</translation>
    </message>
</context>
<context>
    <name>RemindersModel</name>
    <message>
        <source>All done</source>
        <translation>Tutto fatto</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>RemindersWidget</name>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Your reminders · click to see and complete them</source>
        <translation>I tuoi promemoria · fai clic per vederli e completarli</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Capture part of the screen</source>
        <translation>Cattura una parte dello schermo</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Capture a window</source>
        <translation>Cattura una finestra</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Capture the entire screen</source>
        <translation>Cattura tutto lo schermo</translation>
    </message>
</context>
<context>
    <name>SettingEnums</name>
    <message>
        <source>Top of screen</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bordo sinistro</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Bordo destro</translation>
    </message>
    <message>
        <source>Free — drag it anywhere</source>
        <translation>Libera — trascinala ovunque</translation>
    </message>
    <message>
        <source>Free — drag and resize</source>
        <translation>Libera — trascina e ridimensiona</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Vetro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafite</translation>
    </message>
    <message>
        <source>Shrink the bar</source>
        <translation>Rimpicciolisci la barra</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scorri</translation>
    </message>
    <message>
        <source>Most traded on %1</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Più scambiate su %1</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Capitalizzazione</translation>
    </message>
    <message>
        <source>Above the dock</source>
        <translation>Sopra il dock</translation>
    </message>
    <message>
        <source>Bottom edge (dock hidden)</source>
        <translation>Bordo inferiore (dock nascosto)</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Widget Options</source>
        <translation>Opzioni widget</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>App preferite</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercati</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Uso IA</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Startup, where the bar sits, and keyboard shortcuts.</source>
        <translation>Avvio, posizione della barra e scorciatoie da tastiera.</translation>
    </message>
    <message>
        <source>Style, accent color and size of the bar.</source>
        <translation>Stile, colore di accento e dimensione della barra.</translation>
    </message>
    <message>
        <source>Click a widget to add it to your bar or remove it.</source>
        <translation>Fai clic su un widget per aggiungerlo alla barra o rimuoverlo.</translation>
    </message>
    <message>
        <source>The order of your widgets, and their settings.</source>
        <translation>L&apos;ordine dei widget e le loro impostazioni.</translation>
    </message>
    <message>
        <source>The apps in the Favorite Apps widget.</source>
        <translation>Le app nel widget App preferite.</translation>
    </message>
    <message>
        <source>Different sets of widgets for work, home or travel.</source>
        <translation>Set di widget diversi per lavoro, casa o viaggi.</translation>
    </message>
    <message>
        <source>Stocks and crypto data sources.</source>
        <translation>Fonti dei dati di azioni e cripto.</translation>
    </message>
    <message>
        <source>Plan limits and API spending for your AI tools.</source>
        <translation>Limiti dei piani e spesa API dei tuoi strumenti IA.</translation>
    </message>
    <message>
        <source>Meeting, water and battery reminders.</source>
        <translation>Promemoria per riunioni, acqua e batterie.</translation>
    </message>
    <message>
        <source>Version, help and data sources.</source>
        <translation>Versione, aiuto e fonti dei dati.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Tamsel Settings</source>
        <translation>Impostazioni di Tamsel</translation>
    </message>
</context>
<context>
    <name>SeventeenTrackService</name>
    <message>
        <source>Delivered</source>
        <translation>Consegnato</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 è stato consegnato.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Pronto per il ritiro</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 attende il ritiro.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>In consegna</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 arriva oggi.</translation>
    </message>
    <message>
        <source>Add your 17TRACK key first.</source>
        <translation>Aggiungi prima la chiave 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK is unreachable.</source>
        <translation>17TRACK non è raggiungibile.</translation>
    </message>
    <message>
        <source>Check your 17TRACK key.</source>
        <translation>Controlla la chiave 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK didn&apos;t accept that number.</source>
        <translation>17TRACK non ha accettato quel numero.</translation>
    </message>
</context>
<context>
    <name>SiteMonitor</name>
    <message>
        <source>%1 is down</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 non risponde</translation>
    </message>
    <message>
        <source>Tamsel couldn&apos;t reach %1. It checks again every 5 minutes.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Tamsel non è riuscito a raggiungere %1. Riprova ogni 5 minuti.</translation>
    </message>
    <message>
        <source>%1 is back up</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 è di nuovo attivo</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Error %1</source>
        <extracomment>%1 is an HTTP status number, such as 503.</extracomment>
        <translation>Errore %1</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Irraggiungibile</translation>
    </message>
    <message numerus="yes">
        <source>%n down</source>
        <translation>
            <numerusform>%n non risponde</numerusform>
            <numerusform>%n non rispondono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n up</source>
        <translation>
            <numerusform>Attivo: %n</numerusform>
            <numerusform>Tutti attivi: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <extracomment>%1 is the time of the last check.</extracomment>
        <translation>Controllato %1</translation>
    </message>
</context>
<context>
    <name>SiteStatusPanel</name>
    <message>
        <source>Site Status</source>
        <translation>Stato siti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address.</source>
        <translation>Non è un indirizzo web.</translation>
    </message>
    <message>
        <source>Checked every 5 minutes; you get a notification when a site goes down.</source>
        <translation>Controllati ogni 5 minuti; ricevi una notifica quando un sito non risponde.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
</context>
<context>
    <name>SiteStatusWidget</name>
    <message>
        <source>Site Status</source>
        <translation>Stato siti</translation>
    </message>
    <message>
        <source>Add a site to watch</source>
        <translation>Aggiungi un sito da monitorare</translation>
    </message>
    <message>
        <source>Watches your websites and tells you when one goes down · click to add sites</source>
        <translation>Monitora i tuoi siti e ti avvisa quando uno non risponde · fai clic per aggiungere siti</translation>
    </message>
</context>
<context>
    <name>SourceChooser</name>
    <message>
        <source>How do you want to track deliveries?</source>
        <translation>Come vuoi tracciare le spedizioni?</translation>
    </message>
</context>
<context>
    <name>SourceChooserModel</name>
    <message>
        <source>I use Parcel (Premium)</source>
        <translation>Uso Parcel (Premium)</translation>
    </message>
    <message>
        <source>Your deliveries from the Parcel app, updated automatically.</source>
        <translation>Le tue spedizioni dall&apos;app Parcel, aggiornate automaticamente.</translation>
    </message>
    <message>
        <source>I have a 17TRACK account</source>
        <translation>Ho un account 17TRACK</translation>
    </message>
    <message>
        <source>Add tracking numbers here; 17TRACK finds the carrier and updates the status. Free for 200 deliveries.</source>
        <translation>Aggiungi qui i numeri di tracciamento; 17TRACK trova il corriere e aggiorna lo stato. Gratis per 200 spedizioni.</translation>
    </message>
    <message>
        <source>Just my tracking numbers</source>
        <translation>Solo i miei numeri di tracciamento</translation>
    </message>
    <message>
        <source>No account. Keep your tracking numbers here and open each carrier&apos;s tracking page with one click.</source>
        <translation>Nessun account. Tieni qui i numeri di tracciamento e apri la pagina di tracciamento del corriere con un clic.</translation>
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
        <translation>Memoria</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Click for full system details</source>
        <translation>Fai clic per tutti i dettagli di sistema</translation>
    </message>
</context>
<context>
    <name>StockSearchPanel</name>
    <message>
        <source>Company or symbol, e.g. Tesla or TSLA</source>
        <translation>Società o simbolo, es. Tesla o TSLA</translation>
    </message>
</context>
<context>
    <name>StockSymbolsPicker</name>
    <message>
        <source>Add Stock</source>
        <translation>Aggiungi titolo</translation>
    </message>
    <message>
        <source>Each Stocks widget shows 4 stocks. You can add up to 4 Stocks widgets, each anywhere on the bar:</source>
        <translation>Ogni widget Azioni mostra 4 titoli. Puoi aggiungere fino a 4 widget Azioni, ognuno in qualsiasi punto della barra:</translation>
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
        <translation>Aggiungi un titolo</translation>
    </message>
</context>
<context>
    <name>StocksPanel</name>
    <message>
        <source>Stocks</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a stock symbol, such as AAPL.</extracomment>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Add a stock: name or symbol</source>
        <translation>Aggiungi un titolo: nome o simbolo</translation>
    </message>
</context>
<context>
    <name>StocksPanelModel</name>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>StocksService</name>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Add your Finnhub key</source>
        <translation>Aggiungi la chiave Finnhub</translation>
    </message>
    <message>
        <source>Add symbols</source>
        <translation>Aggiungi simboli</translation>
    </message>
    <message>
        <source>No data — check the key and symbols</source>
        <translation>Nessun dato — controlla chiave e simboli</translation>
    </message>
    <message>
        <source>Data: Finnhub · US stocks and ETFs on the free plan · 4 stocks per widget</source>
        <translation>Dati: Finnhub · azioni ed ETF USA con il piano gratuito · 4 titoli per widget</translation>
    </message>
</context>
<context>
    <name>StocksWidget</name>
    <message>
        <source>Stocks</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Click to add or remove stocks</source>
        <translation>Fai clic per aggiungere o rimuovere titoli</translation>
    </message>
</context>
<context>
    <name>StocksWidgetModel</name>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>StopwatchWidget</name>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>StorageModel</name>
    <message>
        <source>%1 free</source>
        <extracomment>%1 is an amount of disk space, such as “120 GB”.</extracomment>
        <translation>%1 liberi</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>%1 is the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>di %1</translation>
    </message>
</context>
<context>
    <name>StorageWidget</name>
    <message>
        <source>Storage unavailable</source>
        <translation>Spazio non disponibile</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Space used on your system disk — click for disk usage</source>
        <translation>Spazio usato sul disco di sistema — fai clic per vedere l&apos;uso del disco</translation>
    </message>
</context>
<context>
    <name>SuggestedAppsView</name>
    <message>
        <source>No suggestions yet — Tamsel learns as you use your computer.</source>
        <translation>Ancora nessun suggerimento — Tamsel impara mentre usi il computer.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>SunModel</name>
    <message>
        <source>No sunrise or sunset today</source>
        <translation>Niente alba o tramonto oggi</translation>
    </message>
    <message>
        <source>Today, from sunrise to sunset</source>
        <translation>Oggi, dall&apos;alba al tramonto</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1% illuminata</translation>
    </message>
    <message>
        <source>Tonight: %1, from sunset to sunrise</source>
        <extracomment>%1 is the moon phase&apos;s name, such as “Waxing Crescent”.</extracomment>
        <translation>Stanotte: %1, dal tramonto all&apos;alba</translation>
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
        <translation>%1 core · %2 prestazioni + %3 efficienza</translation>
    </message>
    <message numerus="yes">
        <source>%n cores</source>
        <translation>
            <numerusform>%n core</numerusform>
            <numerusform>%n core</numerusform>
        </translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
</context>
<context>
    <name>SystemDetailView</name>
    <message>
        <source>Load %1 · Up %2</source>
        <extracomment>%1 is the load average, a number; %2 the time since start-up, such as “3 days”.</extracomment>
        <translation>Carico %1 · Attivo da %2</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the memory in use, %2 the total, such as “8 GB”.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <extracomment>%1 is the free disk space, %2 the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>%1 liberi di %2</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>A batteria</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n ciclo</numerusform>
            <numerusform>%n cicli</numerusform>
        </translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Processi principali</translation>
    </message>
    <message>
        <source>CPU · Memory</source>
        <translation>CPU · Memoria</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Misurazione…</translation>
    </message>
    <message>
        <source>Open System Monitor</source>
        <translation>Apri Monitor di sistema</translation>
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
        <translation>CPU, memoria e batteria · fai clic per tutte le statistiche</translation>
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
        <translation>Tutto fatto</translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>Todos</source>
        <translation>Cose da fare</translation>
    </message>
    <message>
        <source>Add a todo and press Enter</source>
        <translation>Aggiungi una cosa da fare e premi Invio</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Rimuovi completate</translation>
    </message>
</context>
<context>
    <name>TodosWidget</name>
    <message>
        <source>Todos</source>
        <translation>Cose da fare</translation>
    </message>
</context>
<context>
    <name>TranslatePanel</name>
    <message>
        <source>Translate needs an offline translation engine (apertium) and a language pair installed.</source>
        <translation>Traduci richiede un motore di traduzione offline (apertium) e una coppia di lingue installati.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>To</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <translation>Copia traduzione</translation>
    </message>
</context>
<context>
    <name>TranslatePanelModel</name>
    <message>
        <source>Couldn&apos;t translate: %1</source>
        <extracomment>%1 is the error message of the translation engine, a whole sentence.</extracomment>
        <translation>Traduzione non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>TranslateWidget</name>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Testo copiato</translation>
    </message>
    <message>
        <source>Translate the copied text on this computer, offline</source>
        <translation>Traduci il testo copiato su questo computer, offline</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Show / Hide Tamsel</source>
        <translation>Mostra / nascondi Tamsel</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Add Widgets…</source>
        <translation>Aggiungi widget…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Esci da Tamsel</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Nuovo profilo dalla disposizione attuale</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Gestisci profili…</translation>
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
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Charge these before you leave</source>
        <translation>Caricali prima di partire</translation>
    </message>
</context>
<context>
    <name>TripBatteryAlerts</name>
    <message>
        <source>Dinner with friends</source>
        <translation>Cena con amici</translation>
    </message>
    <message>
        <source>Your event</source>
        <translation>Il tuo evento</translation>
    </message>
    <message>
        <source>Charge your %1</source>
        <extracomment>%1 is a list of device names, such as “iPhone and AirPods”.</extracomment>
        <translation>Carica: %1</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Test alert from Tamsel. Battery: %1.</source>
        <extracomment>%1 is a list of devices with their charge, such as “iPhone 42%”.</extracomment>
        <translation>Avviso di prova da Tamsel. Batteria: %1.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3. Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 a list of devices with their charge.</extracomment>
        <translation>Parti verso le %1 per «%2» alle %3. Batteria: %4.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3 (about %4 min away). Battery: %5.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 the travel time in minutes, %5 a list of devices with their charge.</extracomment>
        <translation>Parti verso le %1 per «%2» alle %3 (a circa %4 min). Batteria: %5.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ora</translation>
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
        <translation>%1 tra %2 · partenza %3</translation>
    </message>
    <message>
        <source>Charge your devices</source>
        <translation>Ricarica i tuoi dispositivi</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2. Battery: %3.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 a list of devices with their charge.</extracomment>
        <translation>Parti verso le %1 per il tuo evento delle %2. Batteria: %3.</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2 (about %3 min away). Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 the travel time in minutes, %4 a list of devices with their charge.</extracomment>
        <translation>Parti verso le %1 per il tuo evento delle %2 (a circa %3 min). Batteria: %4.</translation>
    </message>
</context>
<context>
    <name>UVIndexModel</name>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderato</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Estremo</translation>
    </message>
    <message>
        <source>No UV data</source>
        <translation>Nessun dato UV</translation>
    </message>
    <message>
        <source>UV · %1</source>
        <extracomment>%1 is the UV level&apos;s name, such as “Moderate”.</extracomment>
        <translation>UV · %1</translation>
    </message>
    <message>
        <source>Peak %1 · %2</source>
        <extracomment>%1 is the day&apos;s highest UV index, a number; %2 the time it is reached.</extracomment>
        <translation>Picco %1 · %2</translation>
    </message>
</context>
<context>
    <name>UVIndexWidget</name>
    <message>
        <source>Clear-sky UV index for your weather city, from MET Norway · sun protection is advised from 3</source>
        <translation>Indice UV a cielo sereno per la tua città meteo, da MET Norway · protezione solare consigliata da 3</translation>
    </message>
</context>
<context>
    <name>UnitCatalogue</name>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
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
        <translation>Nessuna VPN configurata su questo computer. Aggiungine una nelle impostazioni di rete o installa l&apos;app del tuo fornitore VPN.</translation>
    </message>
    <message>
        <source>Some VPN apps only connect from their own app.</source>
        <translation>Alcune VPN si connettono solo dalla propria app.</translation>
    </message>
    <message>
        <source>VPN Settings…</source>
        <translation>Impostazioni VPN…</translation>
    </message>
</context>
<context>
    <name>VPNService</name>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Disconnessione…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Work VPN</source>
        <translation>VPN di lavoro</translation>
    </message>
    <message>
        <source>No VPN set up</source>
        <translation>Nessuna VPN configurata</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
</context>
<context>
    <name>VPNWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Connect or disconnect the VPNs set up on this computer · click for all of them</source>
        <translation>Connetti o disconnetti le VPN configurate su questo computer · fai clic per vederle tutte</translation>
    </message>
</context>
<context>
    <name>VoiceMemoRecorder</name>
    <message>
        <source>Saved · %1</source>
        <extracomment>%1 is the recording&apos;s length, such as “0:42”.</extracomment>
        <translation>Salvato · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Impossibile avviare la registrazione</translation>
    </message>
    <message>
        <source>No microphone access</source>
        <translation>Nessun accesso al microfono</translation>
    </message>
    <message>
        <source>Click to record</source>
        <translation>Registra</translation>
    </message>
</context>
<context>
    <name>VoiceMemoWidget</name>
    <message>
        <source>Record a voice memo</source>
        <translation>Registra un memo vocale</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Memo vocale</translation>
    </message>
    <message>
        <source>Show recordings in the file manager</source>
        <translation>Mostra le registrazioni nel gestore file</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Ferma e salva</translation>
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
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Open Spotify or your music player to set its volume here, separately from the system volume.</source>
        <translation>Apri Spotify o il lettore musicale per regolarne qui il volume, separato da quello di sistema.</translation>
    </message>
    <message>
        <source>Music app volumes change only that app — a call in Zoom or another app keeps its volume.</source>
        <translation>Il volume di un&apos;app musicale cambia solo quell&apos;app — una chiamata in Zoom o in un&apos;altra app mantiene il suo volume.</translation>
    </message>
</context>
<context>
    <name>WaterTracker</name>
    <message>
        <source>Time for some water</source>
        <translation>È ora di bere un po&apos; d&apos;acqua</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n glasses</source>
        <extracomment>%1 is how many glasses were drunk today; %n is the daily goal.</extracomment>
        <translation>
            <numerusform>%1 di %n bicchiere</numerusform>
            <numerusform>%1 di %n bicchieri</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal reached today</source>
        <translation>Obiettivo di oggi raggiunto</translation>
    </message>
    <message>
        <source>Next reminder %1</source>
        <extracomment>%1 is the time of the next reminder.</extracomment>
        <translation>Prossimo promemoria %1</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Promemoria disattivati</translation>
    </message>
    <message>
        <source>Glass %1 of %2 today. Click + on the Drink Water widget when you&apos;ve had it.</source>
        <extracomment>%1 is the glass&apos;s number today, %2 the daily goal in glasses.</extracomment>
        <translation>Bicchiere %1 di %2 oggi. Fai clic su + nel widget Bevi acqua quando l&apos;hai bevuto.</translation>
    </message>
</context>
<context>
    <name>WaterWidget</name>
    <message>
        <source>Remove a Glass</source>
        <translation>Togli un bicchiere</translation>
    </message>
    <message>
        <source>Start Today Over</source>
        <translation>Ricomincia la giornata</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>I drank a glass of water</source>
        <translation>Ho bevuto un bicchiere d&apos;acqua</translation>
    </message>
</context>
<context>
    <name>WeatherCityPicker</name>
    <message>
        <source>Weather city</source>
        <translation>Città meteo</translation>
    </message>
    <message>
        <source>Choose a city</source>
        <translation>Scegli una città</translation>
    </message>
    <message>
        <source>Search for a city</source>
        <translation>Cerca una città</translation>
    </message>
</context>
<context>
    <name>WeatherContent</name>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Dati meteo di MET Norway</translation>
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
        <translation>Vento</translation>
    </message>
    <message>
        <source>%1 wind</source>
        <extracomment>%1 is a compass point, as in “NE wind”.</extracomment>
        <translation>Vento %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Set a city</source>
        <translation>Imposta una città</translation>
    </message>
    <message>
        <source>City not found</source>
        <translation>Città non trovata</translation>
    </message>
    <message>
        <source>Weather offline</source>
        <translation>Meteo offline</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Weather data from MET Norway · click to refresh</source>
        <translation>Dati meteo di MET Norway · fai clic per aggiornare</translation>
    </message>
</context>
<context>
    <name>WebSearchPanel</name>
    <message>
        <source>Search the web</source>
        <translation>Cerca sul web</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>WebSearchWidget</name>
    <message>
        <source>Search the web…</source>
        <translation>Cerca sul web…</translation>
    </message>
    <message>
        <source>Search the web in your browser</source>
        <translation>Cerca sul web nel browser</translation>
    </message>
</context>
<context>
    <name>WeekWidget</name>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>The next 7 days; a dot marks days with events. Click to open your calendar app.</source>
        <translation>I prossimi 7 giorni; un punto segna i giorni con eventi. Fai clic per aprire l&apos;app del calendario.</translation>
    </message>
</context>
<context>
    <name>WidgetCategory</name>
    <message>
        <source>Clocks</source>
        <translation>Orologi</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produttività</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercati</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Tools &amp; Files</source>
        <translation>Strumenti e file</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryController</name>
    <message>
        <source>Add Widgets</source>
        <translation>Aggiungi widget</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryGrid</name>
    <message>
        <source>On your bar — click to remove it</source>
        <translation>Sulla barra — fai clic per rimuoverlo</translation>
    </message>
    <message>
        <source>Click to add it to your bar</source>
        <translation>Fai clic per aggiungerlo alla barra</translation>
    </message>
    <message>
        <source>No widgets match “%1”.</source>
        <extracomment>%1 is the text typed in the search field.</extracomment>
        <translation>Nessun widget corrisponde a «%1».</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryView</name>
    <message>
        <source>Profile you&apos;re editing</source>
        <translation>Profilo in modifica</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Nuovo profilo dalla disposizione attuale</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Gestisci profili…</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Search widgets</source>
        <translation>Cerca widget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Order and Options…</source>
        <translation>Ordine e opzioni…</translation>
    </message>
    <message numerus="yes">
        <source>%n on your bar · click a widget to add or remove it</source>
        <translation>
            <numerusform>%n sulla barra · fai clic su un widget per aggiungerlo o rimuoverlo</numerusform>
            <numerusform>%n sulla barra · fai clic su un widget per aggiungerlo o rimuoverlo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Orologi del mondo</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Cripto Top 5</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertitore</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>App preferite</translation>
    </message>
    <message>
        <source>System Stats</source>
        <translation>Statistiche di sistema</translation>
    </message>
    <message>
        <source>Network Speed</source>
        <translation>Velocità di rete</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Batterie dispositivi</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Interruttori rapidi</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Timer concentrazione</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Cose da fare</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Nota rapida</translation>
    </message>
    <message>
        <source>Quick Message / Email</source>
        <translation>Messaggio / email rapido</translation>
    </message>
    <message>
        <source>Ask (on-device AI)</source>
        <translation>Chiedi (IA locale)</translation>
    </message>
    <message>
        <source>Amazon Deliveries</source>
        <translation>Spedizioni Amazon</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Scaffale file</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Contagocce</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Cronologia appunti</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Year Progress</source>
        <translation>Avanzamento anno</translation>
    </message>
    <message>
        <source>Month Progress</source>
        <translation>Avanzamento mese</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Avanzamento giorno</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Bevi acqua</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Cattura schermo</translation>
    </message>
    <message>
        <source>Recent Photos</source>
        <translation>Foto recenti</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Silenzia microfono</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>ASCII Table</source>
        <translation>Tabella ASCII</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Memo vocale</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Uscita audio</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Ricerca web</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Trova file</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Selettore app</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsioni orarie</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Sunrise &amp; Sunset</source>
        <translation>Alba e tramonto</translation>
    </message>
    <message>
        <source>CPU Chart</source>
        <translation>Grafico CPU</translation>
    </message>
    <message>
        <source>Memory Chart</source>
        <translation>Grafico memoria</translation>
    </message>
    <message>
        <source>Network Chart</source>
        <translation>Grafico rete</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Agenda di oggi</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Prossima riunione</translation>
    </message>
    <message>
        <source>Unread Mail</source>
        <translation>Posta non letta</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Contatto preferito</translation>
    </message>
    <message>
        <source>Stocks (Compact)</source>
        <translation>Azioni (compatto)</translation>
    </message>
    <message>
        <source>Flip Clock</source>
        <translation>Orologio a palette</translation>
    </message>
    <message>
        <source>Analog Clock (White)</source>
        <translation>Orologio analogico (bianco)</translation>
    </message>
    <message>
        <source>Analog Clock (Black)</source>
        <translation>Orologio analogico (nero)</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>Velocità download</translation>
    </message>
    <message>
        <source>Upload Speed</source>
        <translation>Velocità upload</translation>
    </message>
    <message>
        <source>Screen Mirroring</source>
        <translation>Duplicazione schermo</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Abitudini</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Fase lunare</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Stato batteria</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Uso IA</translation>
    </message>
    <message>
        <source>Stocks 2</source>
        <translation>Azioni 2</translation>
    </message>
    <message>
        <source>Stocks 3</source>
        <translation>Azioni 3</translation>
    </message>
    <message>
        <source>Stocks 4</source>
        <translation>Azioni 4</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Analog Clock (White, small)</source>
        <translation>Orologio analogico (bianco, piccolo)</translation>
    </message>
    <message>
        <source>Analog Clock (Black, small)</source>
        <translation>Orologio analogico (nero, piccolo)</translation>
    </message>
    <message>
        <source>Day Plan</source>
        <translation>Programma del giorno</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda (no date)</source>
        <translation>Agenda di oggi (senza data)</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Spedizioni</translation>
    </message>
    <message>
        <source>Your Year</source>
        <translation>Il tuo anno</translation>
    </message>
    <message>
        <source>Project 2</source>
        <translation>Progetto 2</translation>
    </message>
    <message>
        <source>Project 3</source>
        <translation>Progetto 3</translation>
    </message>
    <message>
        <source>Project 4</source>
        <translation>Progetto 4</translation>
    </message>
    <message>
        <source>Project 5</source>
        <translation>Progetto 5</translation>
    </message>
    <message>
        <source>Project 6</source>
        <translation>Progetto 6</translation>
    </message>
    <message>
        <source>Daytime</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Indice UV</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Next Holiday</source>
        <translation>Prossima festività</translation>
    </message>
    <message>
        <source>Site Status</source>
        <translation>Stato siti</translation>
    </message>
    <message>
        <source>Dev Tools</source>
        <translation>Strumenti sviluppatore</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Bevande</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsModel</name>
    <message>
        <source>Follows your stocks</source>
        <translation>Segue i tuoi titoli</translation>
    </message>
    <message>
        <source>Follows your unfinished projects</source>
        <translation>Segue i tuoi progetti non finiti</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <extracomment>%1 is a list of hook file names.</extracomment>
        <translation>Manca: %1</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Non ancora scelto</translation>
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
        <translation>Solo numeri di tracciamento</translation>
    </message>
    <message>
        <source>The first one set up</source>
        <translation>Il primo configurato</translation>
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
        <translation>✓ Trovati entrambi gli hook</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsSettings</name>
    <message>
        <source>On your bar — drag to reorder</source>
        <translation>Sulla barra — trascina per riordinare</translation>
    </message>
    <message>
        <source>No widgets yet — add some on the Widgets page.</source>
        <translation>Ancora nessun widget — aggiungine nella pagina Widget.</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Rimuovi dalla barra</translation>
    </message>
    <message>
        <source>Weather and clocks</source>
        <translation>Meteo e orologi</translation>
    </message>
    <message>
        <source>Reminders list</source>
        <translation>Elenco promemoria</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Tutti gli elenchi</translation>
    </message>
    <message>
        <source>Default length</source>
        <translation>Durata predefinita</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Turn on Do Not Disturb while the timer runs</source>
        <translation>Attiva Non disturbare mentre il timer è in corso</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb on</source>
        <translation>Hook che attiva Non disturbare</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb off</source>
        <translation>Hook che disattiva Non disturbare</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Apri cartella hook</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Spedizioni</translation>
    </message>
    <message>
        <source>Track deliveries with</source>
        <translation>Traccia le spedizioni con</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Chiave API Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Chiave API 17TRACK</translation>
    </message>
    <message>
        <source>Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier&apos;s tracking page.</source>
        <translation>Parcel mostra le spedizioni della tua app Parcel. 17TRACK segue i numeri di tracciamento che aggiungi qui (gratis fino a 200). Senza account, Tamsel conserva i numeri di tracciamento e apre la pagina di tracciamento di ogni corriere.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Posta</translation>
    </message>
    <message>
        <source>Count unread mail in</source>
        <translation>Conta la posta non letta in</translation>
    </message>
    <message>
        <source>Evolution and Thunderbird count as open while they run; Thunderbird&apos;s own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.</source>
        <translation>Evolution e Thunderbird risultano aperti finché sono in esecuzione; il conteggio interno di Thunderbird non è leggibile dall&apos;esterno. Un Maildir viene cercato in $MAILDIR, ~/Maildir e ~/.mail.</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Timer concentrazione</translation>
    </message>
    <message>
        <source>On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.</source>
        <translation>Su GNOME i due hook funzionano senza alcun file finché mantengono i nomi predefiniti: Tamsel attiva e disattiva Non disturbare da sé. Altrove, o per eseguire qualcosa di tuo, metti un file eseguibile con esattamente quel nome nella cartella degli hook (~/.config/tamsel/hooks); viene eseguito senza argomenti quando il timer parte o si ferma.</translation>
    </message>
</context>
<context>
    <name>WidthHandle</name>
    <message>
        <source>Drag to change the width</source>
        <translation>Trascina per cambiare la larghezza</translation>
    </message>
</context>
<context>
    <name>WindowListNote</name>
    <message>
        <source>This desktop doesn&apos;t share its list of windows.</source>
        <translation>Questo desktop non condivide il suo elenco di finestre.</translation>
    </message>
</context>
<context>
    <name>WorldClockModel</name>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>Add time zones in Settings</source>
        <translation>Aggiungi fusi orari nelle Impostazioni</translation>
    </message>
    <message>
        <source>World Clocks · choose the cities in Settings → General</source>
        <translation>Orologi del mondo · scegli le città in Impostazioni → Generali</translation>
    </message>
</context>
<context>
    <name>WorldClocksModel</name>
    <message numerus="yes">
        <source>Up to %n cities.</source>
        <translation>
            <numerusform>Fino a %n città.</numerusform>
            <numerusform>Fino a %n città.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares a time zone with a city you already have.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1 ha lo stesso fuso orario di una città che hai già.</translation>
    </message>
    <message>
        <source>%1: time zone not found.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1: fuso orario non trovato.</translation>
    </message>
</context>
<context>
    <name>WorldClocksPicker</name>
    <message>
        <source>Search for a city</source>
        <translation>Cerca una città</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Orologi del mondo</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Aggiungi città</translation>
    </message>
</context>
<context>
    <name>YourYearWidget</name>
    <message>
        <source>Your Year</source>
        <translation>Il tuo anno</translation>
    </message>
    <message>
        <source>Set your birthday</source>
        <translation>Imposta il compleanno</translation>
    </message>
</context>
</TS>
