<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AIProviderAPIs</name>
    <message>
        <source>Credits used on this key</source>
        <translation>Środki zużyte na tym kluczu</translation>
    </message>
    <message>
        <source>of %1 limit</source>
        <extracomment>%1 is an amount of money, such as “$10.00”.</extracomment>
        <translation>z limitu %1</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Pozostałe saldo</translation>
    </message>
    <message>
        <source>Couldn&apos;t read usage — check the key in Settings → AI Usage</source>
        <translation>Nie udało się odczytać użycia — sprawdź klucz w Ustawienia → Użycie AI</translation>
    </message>
    <message>
        <source>Spent this month</source>
        <translation>Wydano w tym miesiącu</translation>
    </message>
</context>
<context>
    <name>AIUsageDetails</name>
    <message>
        <source>AI Usage</source>
        <translation>Użycie AI</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Use Claude Code or Codex on this computer, or add an API key in Settings → AI Usage.</source>
        <translation>Użyj Claude Code lub Codex na tym komputerze albo dodaj klucz API w Ustawienia → Użycie AI.</translation>
    </message>
    <message>
        <source>Claude Code and Codex figures come from their logs on this computer. Claude Code doesn&apos;t record its plan limit, so it shows the tokens in your current 5-hour session. API spending comes from each provider with your own key.</source>
        <translation>Dane Claude Code i Codex pochodzą z ich dzienników na tym komputerze. Claude Code nie zapisuje limitu planu, więc pokazuje tokeny z bieżącej 5-godzinnej sesji. Wydatki na API podaje każdy dostawca na podstawie Twojego klucza.</translation>
    </message>
    <message>
        <source>AI Usage Settings…</source>
        <translation>Ustawienia użycia AI…</translation>
    </message>
</context>
<context>
    <name>AIUsageSettings</name>
    <message>
        <source>Read automatically</source>
        <translation>Odczytywane automatycznie</translation>
    </message>
    <message>
        <source>Claude Code — tokens in your current 5-hour session, from its logs on this computer</source>
        <translation>Claude Code — tokeny w bieżącej 5-godzinnej sesji, z jego dzienników na tym komputerze</translation>
    </message>
    <message>
        <source>Codex — % of your 5-hour and weekly ChatGPT plan limits, from its logs on this computer</source>
        <translation>Codex — % 5-godzinnego i tygodniowego limitu planu ChatGPT, z jego dzienników na tym komputerze</translation>
    </message>
    <message>
        <source>Nothing to set up: they appear once you&apos;ve used Claude Code or Codex on this computer. Nothing is sent anywhere.</source>
        <translation>Nie trzeba nic konfigurować: pojawią się po użyciu Claude Code lub Codex na tym komputerze. Nic nie jest nigdzie wysyłane.</translation>
    </message>
    <message>
        <source>API spending — with your own keys</source>
        <translation>Wydatki na API — z własnymi kluczami</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Gemini, and the message limits of the ChatGPT and Claude apps, aren&apos;t published through any official channel, so Tamsel can&apos;t show them.</source>
        <translation>Gemini oraz limity wiadomości w aplikacjach ChatGPT i Claude nie są publikowane żadnym oficjalnym kanałem, więc Tamsel nie może ich pokazać.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zapytaj</translation>
    </message>
    <message>
        <source>Local model server</source>
        <translation>Lokalny serwer modelu</translation>
    </message>
    <message>
        <source>Ask uses a chat server on this computer. Leave the address empty to look where the common local model servers listen by default. The conversation never leaves this computer.</source>
        <translation>Funkcja „Zapytaj” korzysta z serwera czatu na tym komputerze. Zostaw adres pusty, aby szukać tam, gdzie popularne lokalne serwery modeli domyślnie nasłuchują. Rozmowa nigdy nie opuszcza tego komputera.</translation>
    </message>
    <message>
        <source>Only a server on this computer can be used: http://127.0.0.1 or http://localhost with its port.</source>
        <translation>Można użyć tylko serwera na tym komputerze: http://127.0.0.1 lub http://localhost z jego portem.</translation>
    </message>
    <message>
        <source>Keys are saved in your keyring and sent only to their own provider, to read your usage. Anthropic and OpenAI need an Admin key, which can read usage and cost reports.</source>
        <translation>Klucze są zapisywane w bazie kluczy i wysyłane tylko do swojego dostawcy, aby odczytać użycie. Anthropic i OpenAI wymagają klucza Admin, który może czytać raporty użycia i kosztów.</translation>
    </message>
</context>
<context>
    <name>AIUsageSettingsModel</name>
    <message>
        <source>Anthropic Admin key</source>
        <translation>Klucz Admin Anthropic</translation>
    </message>
    <message>
        <source>OpenAI Admin key</source>
        <translation>Klucz Admin OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>Klucz API OpenRouter</translation>
    </message>
    <message>
        <source>DeepSeek API key</source>
        <translation>Klucz API DeepSeek</translation>
    </message>
</context>
<context>
    <name>AIUsageWidget</name>
    <message>
        <source>AI Usage</source>
        <translation>Użycie AI</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Nothing to show yet</source>
        <translation>Na razie nic do pokazania</translation>
    </message>
    <message>
        <source>Your AI plan limits and API spending — click for details</source>
        <translation>Limity planów AI i wydatki na API — kliknij, aby zobaczyć szczegóły</translation>
    </message>
</context>
<context>
    <name>APIKeyField</name>
    <message>
        <source>Get Key</source>
        <translation>Uzyskaj klucz</translation>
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
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Źródła danych</translation>
    </message>
    <message>
        <source>Your desktop, with superpowers.</source>
        <translation>Twój pulpit z supermocami.</translation>
    </message>
</context>
<context>
    <name>AboutSettingsModel</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: %1 Exchange and CoinGecko · Exchange rates: Frankfurter (European Central Bank) · Translation: Apertium, on this computer.</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Pogoda: MET Norway (CC BY 4.0) · Akcje: Finnhub · Kryptowaluty: %1 Exchange i CoinGecko · Kursy walut: Frankfurter (Europejski Bank Centralny) · Tłumaczenie: Apertium, na tym komputerze.</translation>
    </message>
</context>
<context>
    <name>AddToParcelForm</name>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Carrier, e.g. BRT, GLS, Poste, Amazon</source>
        <translation>Przewoźnik, np. BRT, GLS, Poste, Amazon</translation>
    </message>
    <message>
        <source>Add to Parcel</source>
        <translation>Dodaj do Parcel</translation>
    </message>
    <message>
        <source>Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.</source>
        <translation>Parcel pozwala dodać 20 przesyłek dziennie. Przesyłka pojawi się w Parcel na wszystkich Twoich urządzeniach.</translation>
    </message>
    <message>
        <source>ZIP or postal code (this carrier needs it)</source>
        <translation>Kod pocztowy (wymagany przez tego przewoźnika)</translation>
    </message>
</context>
<context>
    <name>AddToParcelFormModel</name>
    <message>
        <source>Carrier: %1</source>
        <extracomment>%1 is a parcel carrier&apos;s name, such as DHL.</extracomment>
        <translation>Przewoźnik: %1</translation>
    </message>
</context>
<context>
    <name>AddTrackingForm</name>
    <message>
        <source>17TRACK recognizes the carrier from the number.</source>
        <translation>17TRACK rozpoznaje przewoźnika po numerze.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>AddTrackingFormModel</name>
    <message>
        <source>Other — find it on 17TRACK</source>
        <translation>Inny — znajdź w 17TRACK</translation>
    </message>
    <message>
        <source>That number is already in the list.</source>
        <translation>Ten numer jest już na liście.</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Brak wydarzeń</translation>
    </message>
    <message numerus="yes">
        <source>%n more events</source>
        <translation>
            <numerusform>Jeszcze %n wydarzenie</numerusform>
            <numerusform>Jeszcze %n wydarzenia</numerusform>
            <numerusform>Jeszcze %n wydarzeń</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgendaTileModel</name>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Wydarzenie</translation>
    </message>
</context>
<context>
    <name>AgendaView</name>
    <message>
        <source>Open Calendar App</source>
        <translation>Otwórz aplikację kalendarza</translation>
    </message>
</context>
<context>
    <name>AgendaWidget</name>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Plan na dziś</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Nic więcej dzisiaj</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>What&apos;s left today. Click to open your calendar app.</source>
        <translation>Co zostało na dziś. Kliknij, aby otworzyć aplikację kalendarza.</translation>
    </message>
</context>
<context>
    <name>AirPodsWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
</context>
<context>
    <name>ApertiumTranslator</name>
    <message>
        <source>The translation engine failed.</source>
        <translation>Silnik tłumaczenia zawiódł.</translation>
    </message>
    <message>
        <source>No language pair is installed for this target language: %1.</source>
        <extracomment>%1 is a language&apos;s name, as in “English”.</extracomment>
        <translation>Nie zainstalowano pary językowej dla tego języka docelowego: %1.</translation>
    </message>
    <message>
        <source>No language pair %1 → %2 is installed.</source>
        <extracomment>%1 and %2 are language names, as in “English → German”.</extracomment>
        <translation>Nie zainstalowano pary językowej %1 → %2.</translation>
    </message>
    <message>
        <source>The language of the text wasn&apos;t recognized.</source>
        <translation>Nie rozpoznano języka tekstu.</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>%1 is not on the bar, so its panel cannot open. Add it to the bar in Settings, under Widgets.</source>
        <extracomment>%1 is a widget&apos;s name, such as Quick Send or Ask</extracomment>
        <translation>Widżet „%1” nie jest dodany do paska, więc jego panel nie może się otworzyć. Dodaj go do paska w ustawieniach, na stronie Widżety.</translation>
    </message>
</context>
<context>
    <name>AppIconButton</name>
    <message>
        <source>Show in Folder</source>
        <translation>Pokaż w katalogu</translation>
    </message>
    <message>
        <source>Remove from Tamsel</source>
        <translation>Usuń z Tamsel</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Język systemu</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Tamsel is updated together with your system&apos;s packages.</source>
        <translation>Tamsel jest aktualizowany razem z pakietami systemu.</translation>
    </message>
    <message>
        <source>Use your system&apos;s software updates to get the latest version.</source>
        <translation>Użyj aktualizacji oprogramowania systemu, aby mieć najnowszą wersję.</translation>
    </message>
</context>
<context>
    <name>AppUsageTracker</name>
    <message>
        <source>Active %1</source>
        <extracomment>%1 is a duration, such as “2 h 5 min”.</extracomment>
        <translation>Aktywna %1</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n times</source>
        <translation>
            <numerusform>Otwarto %n raz</numerusform>
            <numerusform>Otwarto %n razy</numerusform>
            <numerusform>Otwarto %n razy</numerusform>
        </translation>
    </message>
    <message>
        <source>Last used %1</source>
        <extracomment>%1 is a relative time, such as “2 days ago”.</extracomment>
        <translation>Ostatnio używane %1</translation>
    </message>
</context>
<context>
    <name>AppVolumes</name>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Color and size</source>
        <translation>Kolor i rozmiar</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Kolor akcentu</translation>
    </message>
    <message>
        <source>Tint widgets with the accent color</source>
        <translation>Barw widżety kolorem akcentu</translation>
    </message>
    <message>
        <source>The calendar day, charts, the water glass, gauges and widget icons use your accent color. Gains and losses stay green and red.</source>
        <translation>Dzień w kalendarzu, wykresy, szklanka wody, wskaźniki i ikony widżetów używają koloru akcentu. Wzrosty i spadki pozostają zielone i czerwone.</translation>
    </message>
    <message>
        <source>Tint the whole bar with the accent color</source>
        <translation>Barw cały pasek kolorem akcentu</translation>
    </message>
    <message>
        <source>The bar&apos;s background takes your accent color: a deep shade on Dark, a pale one on Light, tinted glass on Glass and Liquid Glass.</source>
        <translation>Tło paska przyjmuje kolor akcentu: głęboki odcień w stylu Ciemny, blady w Jasny, barwione szkło w Szkło i Płynne szkło.</translation>
    </message>
    <message>
        <source>When widgets don&apos;t fit</source>
        <translation>Gdy widżety się nie mieszczą</translation>
    </message>
    <message>
        <source>The bar gets smaller so every widget fits on the screen.</source>
        <translation>Pasek zmniejsza się, aby wszystkie widżety zmieściły się na ekranie.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Resizes the bar&apos;s box; you can also drag its edges</source>
        <translation>Zmienia rozmiar paska; możesz też przeciągać jego krawędzie</translation>
    </message>
    <message>
        <source>At the largest size the bar fills the width of its screen</source>
        <translation>W największym rozmiarze pasek zajmuje całą szerokość ekranu</translation>
    </message>
    <message>
        <source>The bar keeps its size; scroll through the extra widgets with the touchpad or mouse wheel. With the position “Free — drag and resize”, the widgets always shrink to fit its box.</source>
        <translation>Pasek zachowuje rozmiar; przewijaj dodatkowe widżety gładzikiem lub kółkiem myszy. W położeniu „Swobodnie — przeciągaj i zmieniaj rozmiar” widżety zawsze zmniejszają się, aby zmieścić się w ramce.</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Your most-used apps</source>
        <translation>Najczęściej używane aplikacje</translation>
    </message>
    <message>
        <source>Based on how often you open each app and how long you use it. Stays on this computer.</source>
        <translation>Na podstawie tego, jak często otwierasz każdą aplikację i jak długo z niej korzystasz. Zostaje na tym komputerze.</translation>
    </message>
</context>
<context>
    <name>AppsSettings</name>
    <message>
        <source>You can also drop apps onto the widget.</source>
        <translation>Możesz też upuścić aplikacje na widżet.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Dodaj aplikacje…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Suggested — your most-used apps</source>
        <translation>Sugerowane — najczęściej używane aplikacje</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplikacje (*.desktop)</translation>
    </message>
</context>
<context>
    <name>AppsWidget</name>
    <message>
        <source>Drop apps here</source>
        <translation>Upuść tu aplikacje</translation>
    </message>
    <message>
        <source>Add your most-used apps</source>
        <translation>Dodaj ulubione aplikacje</translation>
    </message>
</context>
<context>
    <name>AsciiTable</name>
    <message>
        <source>Click a row to copy the character.</source>
        <translation>Kliknij wiersz, aby skopiować znak.</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1 is the character or code that was copied, such as “0x7E”.</extracomment>
        <translation>Skopiowano %1</translation>
    </message>
</context>
<context>
    <name>AsciiTableView</name>
    <message>
        <source>ASCII Table</source>
        <translation>Tabela ASCII</translation>
    </message>
    <message>
        <source>Control characters</source>
        <translation>Znaki sterujące</translation>
    </message>
    <message>
        <source>Search: tilde, bracket, 7E, 126…</source>
        <translation>Szukaj: tylda, nawias, 7E, 126…</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dzies.</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Szesn.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Ósem.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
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
        <translation>Symbole i kody</translation>
    </message>
    <message>
        <source>Every ASCII character with its decimal, hex, octal and HTML code</source>
        <translation>Każdy znak ASCII z kodem dziesiętnym, szesnastkowym, ósemkowym i HTML</translation>
    </message>
</context>
<context>
    <name>AskAssistant</name>
    <message>
        <source>Ask needs an on-device language model, and none is installed.</source>
        <translation>Zapytaj wymaga lokalnego modelu językowego, a żaden nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>This computer can&apos;t run the on-device language model.</source>
        <translation>Ten komputer nie może uruchomić lokalnego modelu językowego.</translation>
    </message>
    <message>
        <source>Turn on the on-device language model in its settings to use Ask.</source>
        <translation>Włącz lokalny model językowy w jego ustawieniach, aby używać Zapytaj.</translation>
    </message>
    <message>
        <source>The on-device language model is still getting ready. Try again in a little while.</source>
        <translation>Lokalny model językowy wciąż się przygotowuje. Spróbuj za chwilę.</translation>
    </message>
    <message>
        <source>The on-device language model isn&apos;t available right now.</source>
        <translation>Lokalny model językowy jest teraz niedostępny.</translation>
    </message>
    <message>
        <source>Ask isn&apos;t available.</source>
        <translation>Zapytaj jest niedostępne.</translation>
    </message>
    <message>
        <source>Sorry, I couldn&apos;t answer that: %1</source>
        <extracomment>%1 is an error message, a whole sentence.</extracomment>
        <translation>Niestety nie udało się odpowiedzieć: %1</translation>
    </message>
</context>
<context>
    <name>AskView</name>
    <message>
        <source>Ask</source>
        <translation>Zapytaj</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Zapytaj o cokolwiek…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nowy czat</translation>
    </message>
</context>
<context>
    <name>AskWidget</name>
    <message>
        <source>Ask</source>
        <translation>Zapytaj</translation>
    </message>
    <message>
        <source>On-device AI</source>
        <translation>Lokalna AI</translation>
    </message>
    <message>
        <source>Ask an on-device AI · nothing leaves this computer</source>
        <translation>Zapytaj lokalną AI · nic nie opuszcza tego komputera</translation>
    </message>
</context>
<context>
    <name>AudioDevice</name>
    <message>
        <source>Built-in</source>
        <translation>Wbudowane</translation>
    </message>
</context>
<context>
    <name>AudioOutputWidget</name>
    <message>
        <source>Volume of Spotify and your music player, separate from the system volume</source>
        <translation>Głośność Spotify i odtwarzacza muzyki, niezależna od głośności systemu</translation>
    </message>
    <message>
        <source>Play sound on %1</source>
        <extracomment>%1 is the name of a sound output device, such as “Headphones”.</extracomment>
        <translation>Odtwarzaj dźwięk na %1</translation>
    </message>
</context>
<context>
    <name>AudioOutputs</name>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Brak serwera dźwięku</translation>
    </message>
</context>
<context>
    <name>BarContextMenu</name>
    <message>
        <source>Add Widgets…</source>
        <translation>Dodaj widżety…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Hide Tamsel</source>
        <translation>Ukryj Tamsel</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Zakończ Tamsel</translation>
    </message>
</context>
<context>
    <name>BatteryHealth</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Zalecany serwis</translation>
    </message>
</context>
<context>
    <name>BatteryHealthModel</name>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n cykl</numerusform>
            <numerusform>%n cykle</numerusform>
            <numerusform>%n cykli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryHealthWidget</name>
    <message>
        <source>No battery in this computer</source>
        <translation>Brak baterii</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Kondycja baterii</translation>
    </message>
    <message>
        <source>Capacity left compared with a new battery, and charge cycles. Click for power settings.</source>
        <translation>Pozostała pojemność w porównaniu z nową baterią oraz cykle ładowania. Kliknij, aby otworzyć ustawienia zasilania.</translation>
    </message>
</context>
<context>
    <name>BirthdayEditor</name>
    <message>
        <source>Your Year</source>
        <translation>Twój rok</translation>
    </message>
    <message>
        <source>Your year starts on your birthday. Each dot is a week since then.</source>
        <translation>Twój rok zaczyna się w dniu urodzin. Każda kropka to tydzień od tego dnia.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Urodziny</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>BookmarksEditor</name>
    <message>
        <source>Bookmarks</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>The first 5 appear in the widget.</source>
        <translation>Pierwszych 5 pojawia się w widżecie.</translation>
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
        <translation>Dodaj zakładki</translation>
    </message>
    <message>
        <source>Edit bookmarks</source>
        <translation>Edytuj zakładki</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Today&apos;s events · click for the agenda</source>
        <translation>Dzisiejsze wydarzenia · kliknij, aby zobaczyć plan</translation>
    </message>
</context>
<context>
    <name>CalendarWidgetModel</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>No more events</source>
        <translation>Brak dalszych wydarzeń</translation>
    </message>
    <message>
        <source>for today</source>
        <translation>na dziś</translation>
    </message>
    <message>
        <source>%1 · in %2 min</source>
        <extracomment>%1 is the event&apos;s start time, %2 a number of minutes until it starts.</extracomment>
        <translation>%1 · za %2 min</translation>
    </message>
    <message>
        <source>Now · until %1</source>
        <extracomment>%1 is the time the event ends.</extracomment>
        <translation>Teraz · do %1</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historia schowka</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Copied text appears here.</source>
        <translation>Tu pojawia się skopiowany tekst.</translation>
    </message>
</context>
<context>
    <name>ClipboardWidget</name>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Jeszcze nic nie skopiowano</translation>
    </message>
    <message>
        <source>Click to see recent copies · click an item to copy it again</source>
        <translation>Kliknij, aby zobaczyć ostatnie kopie · kliknij element, aby skopiować go ponownie</translation>
    </message>
</context>
<context>
    <name>ColorDetailView</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color format&apos;s name, such as HEX or RGB.</extracomment>
        <translation>Kopiuj %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Usuń kolor</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Pick a color anywhere on screen; its hex code is copied</source>
        <translation>Pobierz kolor z dowolnego miejsca ekranu; jego kod szesnastkowy zostanie skopiowany</translation>
    </message>
    <message>
        <source>Color picking isn&apos;t available on this desktop</source>
        <translation>Pobieranie kolorów nie jest dostępne w tym środowisku</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Próbnik kolorów</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Pobierz kolor</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>%1 · click for details</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 · kliknij, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>Kopiuj %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Usuń kolor</translation>
    </message>
    <message>
        <source>Delete this color</source>
        <translation>Usuń ten kolor</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Favorite Contact</source>
        <translation>Ulubiony kontakt</translation>
    </message>
    <message>
        <source>Tamsel can&apos;t read your contacts. Add them to your desktop&apos;s address book (Contacts), or put vCard files in ~/.local/share/contacts.</source>
        <translation>Tamsel nie może odczytać kontaktów. Dodaj je do książki adresowej środowiska (Kontakty) lub umieść pliki vCard w ~/.local/share/contacts.</translation>
    </message>
    <message>
        <source>Name, phone or email</source>
        <translation>Imię, telefon lub e-mail</translation>
    </message>
</context>
<context>
    <name>ContactWidget</name>
    <message>
        <source>Call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Call: %1”.</extracomment>
        <translation>Zadzwoń: %1</translation>
    </message>
    <message>
        <source>Video call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Video call: %1”.</extracomment>
        <translation>Rozmowa wideo: %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Message: %1”.</extracomment>
        <translation>Wiadomość: %1</translation>
    </message>
    <message>
        <source>Email %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Email: %1”.</extracomment>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Ulubiony kontakt</translation>
    </message>
    <message>
        <source>Choose someone</source>
        <translation>Wybierz osobę</translation>
    </message>
    <message>
        <source>Choose Contact…</source>
        <translation>Wybierz kontakt…</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Usuń kontakt</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Currency &amp; units</source>
        <translation>Waluty i jednostki</translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation>1 %1 = %2 %3</translation>
    </message>
    <message>
        <source>Loading rate…</source>
        <translation>Wczytywanie kursu…</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>European Central Bank rates via Frankfurter</source>
        <translation>Kursy Europejskiego Banku Centralnego przez Frankfurter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
</context>
<context>
    <name>ConverterWidget</name>
    <message>
        <source>Convert</source>
        <translation>Przelicz</translation>
    </message>
    <message>
        <source>Convert currencies and units</source>
        <translation>Przeliczaj waluty i jednostki</translation>
    </message>
</context>
<context>
    <name>CountdownEditor</name>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>What are you counting down to?</source>
        <translation>Do czego odliczasz?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Clear Countdown</source>
        <translation>Wyczyść odliczanie</translation>
    </message>
</context>
<context>
    <name>CountdownModel</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 dzień temu</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message>
        <source>Today!</source>
        <translation>Dzisiaj!</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Summer vacation</source>
        <translation>Wakacje</translation>
    </message>
</context>
<context>
    <name>CountdownWidget</name>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Set a date</source>
        <translation>Ustaw datę</translation>
    </message>
    <message>
        <source>Days left until something you&apos;re looking forward to</source>
        <translation>Dni do czegoś, na co czekasz</translation>
    </message>
</context>
<context>
    <name>CryptoService</name>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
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
        <translation>Kryptowaluty</translation>
    </message>
    <message>
        <source>Top 5 cryptocurrencies · click for details</source>
        <translation>5 największych kryptowalut · kliknij, aby zobaczyć szczegóły</translation>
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
        <translation>Dane CoinGecko · USD</translation>
    </message>
    <message>
        <source>Market data: %1 Exchange · USD</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Dane rynkowe: %1 Exchange · USD</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
</context>
<context>
    <name>DateWidget</name>
    <message>
        <source>Today — click to open your calendar app</source>
        <translation>Dzisiaj — kliknij, aby otworzyć aplikację kalendarza</translation>
    </message>
</context>
<context>
    <name>DayPlanModel</name>
    <message>
        <source>Event</source>
        <translation>Wydarzenie</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <translation>Nic zaplanowanego na dziś</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Na dziś koniec</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 wydarzenie</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n wydarzenie</numerusform>
            <numerusform>%n wydarzenia</numerusform>
            <numerusform>%n wydarzeń</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayPlanWidget</name>
    <message>
        <source>Day Plan</source>
        <translation>Plan dnia</translation>
    </message>
    <message>
        <source>Your day — click for the full agenda</source>
        <translation>Twój dzień — kliknij, aby zobaczyć pełny plan</translation>
    </message>
</context>
<context>
    <name>Deliveries</name>
    <message>
        <source>Waiting for the first update</source>
        <translation>Oczekiwanie na pierwszą aktualizację</translation>
    </message>
    <message>
        <source>Tracking numbers</source>
        <translation>Numery przesyłek</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>spodziewana %1</translation>
    </message>
</context>
<context>
    <name>DeliveriesModel</name>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Set up tracking</source>
        <translation>Skonfiguruj śledzenie</translation>
    </message>
    <message>
        <source>Add your Parcel key</source>
        <translation>Dodaj klucz Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Brak aktywnych przesyłek</translation>
    </message>
    <message>
        <source>Add a tracking number</source>
        <translation>Dodaj numer przesyłki</translation>
    </message>
    <message>
        <source>Add your 17TRACK key</source>
        <translation>Dodaj klucz 17TRACK</translation>
    </message>
    <message>
        <source>No deliveries in Parcel.</source>
        <translation>Brak przesyłek w Parcel.</translation>
    </message>
    <message>
        <source>Add a tracking number to start.</source>
        <translation>Dodaj numer przesyłki, aby zacząć.</translation>
    </message>
    <message>
        <source>From Parcel · updated %1</source>
        <extracomment>%1 is the time of the last update, or “never”.</extracomment>
        <translation>Z Parcel · zaktualizowano %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>From 17TRACK · checked every 30 minutes</source>
        <translation>Z 17TRACK · sprawdzane co 30 minut</translation>
    </message>
    <message>
        <source>Click a delivery, then Open Tracking to see it on the carrier&apos;s site</source>
        <translation>Kliknij przesyłkę, a potem Otwórz śledzenie, aby zobaczyć ją na stronie przewoźnika</translation>
    </message>
</context>
<context>
    <name>DeliveriesPanel</name>
    <message>
        <source>Deliveries</source>
        <translation>Przesyłki</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>DeliveriesWidget</name>
    <message>
        <source>Deliveries</source>
        <translation>Przesyłki</translation>
    </message>
    <message>
        <source>Your deliveries — click to see them all or add one</source>
        <translation>Twoje przesyłki — kliknij, aby zobaczyć wszystkie lub dodać nową</translation>
    </message>
</context>
<context>
    <name>DeliveryDetail</name>
    <message>
        <source>Copy tracking number</source>
        <translation>Kopiuj numer przesyłki</translation>
    </message>
    <message>
        <source>Open Tracking</source>
        <translation>Otwórz śledzenie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Team standup</source>
        <translation>Poranna odprawa zespołu</translation>
    </message>
    <message>
        <source>Client call</source>
        <translation>Rozmowa z klientem</translation>
    </message>
    <message>
        <source>Gym</source>
        <translation>Siłownia</translation>
    </message>
    <message>
        <source>Dinner with friends</source>
        <translation>Kolacja z przyjaciółmi</translation>
    </message>
    <message>
        <source>Dentist</source>
        <translation>Dentysta</translation>
    </message>
    <message>
        <source>Flight to Rome</source>
        <translation>Lot do Rzymu</translation>
    </message>
    <message>
        <source>Linate Airport</source>
        <translation>Lotnisko Linate</translation>
    </message>
    <message>
        <source>Product launch</source>
        <translation>Premiera produktu</translation>
    </message>
    <message>
        <source>Send the invoice</source>
        <translation>Wyślij fakturę</translation>
    </message>
    <message>
        <source>Call the bank</source>
        <translation>Zadzwoń do banku</translation>
    </message>
    <message>
        <source>Buy flowers</source>
        <translation>Kup kwiaty</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Odnów paszport</translation>
    </message>
</context>
<context>
    <name>DevTools</name>
    <message>
        <source>Type a number of seconds</source>
        <translation>Wpisz liczbę sekund</translation>
    </message>
</context>
<context>
    <name>DevToolsPanel</name>
    <message>
        <source>Tool</source>
        <translation>Narzędzie</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Nowy UUID</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Dekoduj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Unix seconds; empty means now</source>
        <translation>Sekundy Unix; puste = teraz</translation>
    </message>
</context>
<context>
    <name>DevToolsPanelModel</name>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Czas Unix</translation>
    </message>
    <message>
        <source>Not valid Base64</source>
        <translation>Nieprawidłowy Base64</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>Nieprawidłowy JSON</translation>
    </message>
</context>
<context>
    <name>DevToolsWidget</name>
    <message>
        <source>Dev Tools</source>
        <translation>Narzędzia programisty</translation>
    </message>
    <message>
        <source>UUID, hash, Base64…</source>
        <translation>UUID, skrót, Base64…</translation>
    </message>
    <message>
        <source>Generate UUIDs and passwords, encode Base64, hash, format JSON and convert timestamps · works offline</source>
        <translation>Generuj UUID i hasła, koduj Base64, licz skróty, formatuj JSON i przeliczaj znaczniki czasu · działa offline</translation>
    </message>
</context>
<context>
    <name>DevicesDetailView</name>
    <message>
        <source>Device Batteries</source>
        <translation>Baterie urządzeń</translation>
    </message>
    <message>
        <source>How to set up</source>
        <translation>Jak skonfigurować</translation>
    </message>
    <message>
        <source>&lt;b&gt;iPhone, iPad and Apple Watch:&lt;/b&gt; connect the iPhone to this computer with a cable once and tap “Trust”. Phones that usbmuxd also finds on the network are read over Wi-Fi as well.</source>
        <translation>&lt;b&gt;iPhone, iPad i Apple Watch:&lt;/b&gt; raz podłącz iPhone&apos;a do tego komputera kablem i stuknij „Ufaj”. Telefony, które usbmuxd znajduje też w sieci, są odczytywane również przez Wi-Fi.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Tamsel reads it, and the Apple Watch paired with it, every 2 minutes while it answers over the cable or Wi-Fi. iPhones off the charger often stop answering over Wi-Fi; Tamsel then shows the last level it read, grayed out, with when it was read.</source>
        <translation>Tamsel odczytuje go, wraz ze sparowanym Apple Watch, co 2 minuty, dopóki odpowiada przez kabel lub Wi-Fi. iPhone&apos;y odłączone od ładowarki często przestają odpowiadać przez Wi-Fi; Tamsel pokazuje wtedy ostatni odczytany poziom, wyszarzony, z czasem odczytu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headphones, mice and keyboards&lt;/b&gt; show up by themselves while connected over Bluetooth, if they report their battery level.</source>
        <translation>&lt;b&gt;Słuchawki, myszy i klawiatury&lt;/b&gt; pojawiają się same, gdy są połączone przez Bluetooth, o ile podają poziom baterii.</translation>
    </message>
</context>
<context>
    <name>DevicesRules</name>
    <message>
        <source>%1 · %2% when last read, %3</source>
        <extracomment>%1 is a device&apos;s name, %2 its charge in percent, %3 a relative time, such as “5 minutes ago”.</extracomment>
        <translation>%1 · %2% przy ostatnim odczycie, %3</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Zaktualizowano %1</translation>
    </message>
    <message>
        <source>Not connected · last read %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Niepołączone · ostatni odczyt %1</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Click to set up</source>
        <translation>Kliknij, aby skonfigurować</translation>
    </message>
</context>
<context>
    <name>DotProgressModel</name>
    <message>
        <source>Week %1 of 52</source>
        <extracomment>%1 is the week&apos;s number in the year.</extracomment>
        <translation>Tydzień %1 z 52</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <extracomment>%1 is the day&apos;s number in the month, %2 how many days the month has.</extracomment>
        <translation>Dzień %1 z %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Hour %1 of 24</source>
        <extracomment>%1 is the hour&apos;s number in the day.</extracomment>
        <translation>Godzina %1 z 24</translation>
    </message>
    <message>
        <source>Your year · %1</source>
        <extracomment>%1 is the user&apos;s age in years, a bare number.</extracomment>
        <translation>Twój rok · %1</translation>
    </message>
    <message>
        <source>Week %1 of your year · Happy birthday!</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday.</extracomment>
        <translation>Tydzień %1 Twojego roku · Wszystkiego najlepszego!</translation>
    </message>
    <message numerus="yes">
        <source>Week %1 of your year · %n days to your birthday</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday; %n the days until the next one.</extracomment>
        <translation>
            <numerusform>Tydzień %1 Twojego roku · do urodzin %n dzień</numerusform>
            <numerusform>Tydzień %1 Twojego roku · do urodzin %n dni</numerusform>
            <numerusform>Tydzień %1 Twojego roku · do urodzin %n dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsWidget</name>
    <message>
        <source>Open Downloads</source>
        <translation>Otwórz Pobrane</translation>
    </message>
    <message>
        <source>No downloads</source>
        <translation>Brak pobranych</translation>
    </message>
</context>
<context>
    <name>DrinkLog</name>
    <message>
        <source>Beer</source>
        <translation>Piwo</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wino</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Mocne alkohole</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Koktajl</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Dzisiaj: %1</translation>
    </message>
    <message>
        <source>%1 of %2 this week</source>
        <extracomment>%1 is the number of drinks this week, %2 the weekly limit.</extracomment>
        <translation>W tym tygodniu: %1 z %2</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>W tym tygodniu: %1</translation>
    </message>
    <message>
        <source>Weekly limit: none</source>
        <translation>Limit tygodniowy: brak</translation>
    </message>
    <message>
        <source>Weekly limit: %1</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Limit tygodniowy: %1</translation>
    </message>
    <message>
        <source>Log a drink (%1)</source>
        <extracomment>%1 is a kind of drink, such as “Beer”.</extracomment>
        <translation>Zapisz napój (%1)</translation>
    </message>
</context>
<context>
    <name>DrinksPanel</name>
    <message>
        <source>Drinks</source>
        <translation>Napoje</translation>
    </message>
    <message>
        <source>One drink is a beer, a glass of wine, a shot or a cocktail. Your log stays on this computer.</source>
        <translation>Jeden napój to piwo, kieliszek wina, shot lub koktajl. Dziennik zostaje na tym komputerze.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
</context>
<context>
    <name>DrinksWidget</name>
    <message>
        <source>Remove Last Drink</source>
        <translation>Usuń ostatni napój</translation>
    </message>
    <message>
        <source>Drinks you log today and this week · click for the week and your limit</source>
        <translation>Napoje zapisane dziś i w tym tygodniu · kliknij, aby zobaczyć tydzień i limit</translation>
    </message>
</context>
<context>
    <name>EditableTile</name>
    <message>
        <source>Drag to move it</source>
        <translation>Przeciągnij, aby przenieść</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Usuń z paska</translation>
    </message>
</context>
<context>
    <name>EmojiEditor</name>
    <message>
        <source>Favorite Emoji</source>
        <translation>Ulubione emoji</translation>
    </message>
    <message>
        <source>Type or paste emoji</source>
        <translation>Wpisz lub wklej emoji</translation>
    </message>
    <message>
        <source>The first 9 appear in the widget. Click one there to copy it.</source>
        <translation>Pierwsze 9 pojawia się w widżecie. Kliknij jedno, aby je skopiować.</translation>
    </message>
    <message>
        <source>Character Map…</source>
        <translation>Tablica znaków…</translation>
    </message>
</context>
<context>
    <name>EmojiWidget</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is an emoji character.</extracomment>
        <translation>Kopiuj %1</translation>
    </message>
    <message>
        <source>Edit your favorite emoji</source>
        <translation>Edytuj ulubione emoji</translation>
    </message>
</context>
<context>
    <name>EventKitService</name>
    <message>
        <source>No calendar found</source>
        <extracomment>Neither the calendar server nor a calendar folder was found.</extracomment>
        <translation>Nie znaleziono kalendarza</translation>
    </message>
    <message>
        <source>Calendar can&apos;t be read</source>
        <extracomment>The calendar server refused, or the calendar folder is unreadable.</extracomment>
        <translation>Nie można odczytać kalendarza</translation>
    </message>
    <message>
        <source>Click to look again</source>
        <extracomment>A click searches for the calendar server and the calendar folder again.</extracomment>
        <translation>Kliknij, aby wyszukać ponownie</translation>
    </message>
    <message>
        <source>Click to open your calendar app</source>
        <extracomment>A click opens the desktop&apos;s default calendar program, where calendars are set up.</extracomment>
        <translation>Kliknij, aby otworzyć aplikację kalendarza</translation>
    </message>
</context>
<context>
    <name>FileIconButton</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Pokaż w katalogu</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Usuń z półki</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Type at least 2 letters.</source>
        <translation>Wpisz co najmniej 2 litery.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>No files found.</source>
        <translation>Nie znaleziono plików.</translation>
    </message>
</context>
<context>
    <name>FileSearchPanel</name>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Click to open · Ctrl+click to show in its folder</source>
        <translation>Kliknij, aby otworzyć · Ctrl+klik, aby pokazać w katalogu</translation>
    </message>
</context>
<context>
    <name>FileSearchWidget</name>
    <message>
        <source>Find files…</source>
        <translation>Znajdź pliki…</translation>
    </message>
    <message>
        <source>Find files by name in your home folder</source>
        <translation>Szukaj plików po nazwie w katalogu domowym</translation>
    </message>
</context>
<context>
    <name>FileShelfWidget</name>
    <message>
        <source>Clear Shelf</source>
        <translation>Opróżnij półkę</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Półka plików</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Upuść tu pliki</translation>
    </message>
    <message>
        <source>Drop files to keep them handy · drag them out to use them</source>
        <translation>Upuść pliki, aby mieć je pod ręką · wyciągnij, aby ich użyć</translation>
    </message>
</context>
<context>
    <name>FocusDurationView</name>
    <message>
        <source>Focus length</source>
        <translation>Czas skupienia</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Do Not Disturb turns on while the timer runs</source>
        <translation>Nie przeszkadzać jest włączone, gdy działa minutnik</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Rozpocznij skupienie</translation>
    </message>
</context>
<context>
    <name>FocusTimerModel</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Własny…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
</context>
<context>
    <name>FocusTimerWidget</name>
    <message>
        <source>Start or pause</source>
        <translation>Start lub pauza</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Ustaw czas</translation>
    </message>
    <message>
        <source>Choose how long to focus</source>
        <translation>Wybierz czas skupienia</translation>
    </message>
</context>
<context>
    <name>FreeformHandles</name>
    <message>
        <source>Drag to move · drag an edge or corner to resize</source>
        <translation>Przeciągnij, aby przenieść · przeciągnij krawędź lub róg, aby zmienić rozmiar</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Launch Tamsel at login</source>
        <translation>Uruchamiaj Tamsel po zalogowaniu</translation>
    </message>
    <message>
        <source>Tamsel starts in the tray and shows the bar when you sign in.</source>
        <translation>Tamsel uruchamia się w zasobniku systemowym i pokazuje pasek po zalogowaniu.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Ikona w zasobniku systemowym</translation>
    </message>
    <message>
        <source>When it&apos;s hidden, right-click the bar to open Settings.</source>
        <translation>Gdy jest ukryta, kliknij pasek prawym przyciskiem, aby otworzyć ustawienia.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System Default follows the language set for your desktop in its settings (Region &amp; Language).</source>
        <translation>Język systemu to język ustawiony dla środowiska w jego ustawieniach (Region i język).</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>When you set the dock to hide automatically in your desktop&apos;s settings, the bar moves to the bottom edge; when you turn that off, it goes back where it was.</source>
        <translation>Gdy w ustawieniach środowiska dok ukrywa się automatycznie, pasek przenosi się do dolnej krawędzi; po wyłączeniu tego wraca na swoje miejsce.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Drag the bar to any screen.</source>
        <translation>Przeciągnij pasek na dowolny ekran.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Główny monitor</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Ukrywaj automatycznie</translation>
    </message>
    <message>
        <source>The bar appears when the mouse touches its screen edge.</source>
        <translation>Pasek pojawia się, gdy mysz dotknie krawędzi ekranu.</translation>
    </message>
    <message>
        <source>Automatic width</source>
        <translation>Automatyczna szerokość</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Szerokość paska</translation>
    </message>
    <message>
        <source>Restart Tamsel to change the language?</source>
        <translation>Uruchomić ponownie Tamsel, aby zmienić język?</translation>
    </message>
    <message>
        <source>Tamsel switches to the new language the next time it opens.</source>
        <translation>Tamsel przełączy się na nowy język przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Through the desktop&apos;s shortcuts portal</source>
        <translation>Przez portal skrótów środowiska</translation>
    </message>
    <message>
        <source>Through X11 key grabs</source>
        <translation>Przez przechwytywanie klawiszy X11</translation>
    </message>
    <message>
        <source>This desktop lets no program set global keys. In its own keyboard shortcut settings, bind keys to the commands tamsel --toggle-bar, tamsel --show-quick-send and tamsel --show-ask.</source>
        <translation>To środowisko nie pozwala żadnemu programowi ustawiać globalnych klawiszy. W jego własnych ustawieniach skrótów klawiszowych przypisz klawisze do poleceń tamsel --toggle-bar, tamsel --show-quick-send i tamsel --show-ask.</translation>
    </message>
    <message>
        <source>Take the dock&apos;s place when it hides</source>
        <translation>Zajmuj miejsce doku, gdy się ukryje</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcut dialog was cancelled or refused, so the keys are not set. Turn Keyboard shortcuts off and on to be asked again.</source>
        <translation>Okno skrótów środowiska zostało anulowane lub odrzucone, więc klawisze nie są ustawione. Wyłącz i ponownie włącz „Skróty klawiszowe”, aby pytanie pojawiło się znowu.</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcuts portal did not set the keys. Turn Keyboard shortcuts off and on to try again.</source>
        <translation>Portal skrótów środowiska nie ustawił klawiszy. Wyłącz i ponownie włącz „Skróty klawiszowe”, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>Alt+Super+L shows or hides the bar · Alt+Super+M opens a quick message · Alt+Super+I opens Ask</source>
        <translation>Alt+Super+L pokazuje lub ukrywa pasek · Alt+Super+M otwiera szybką wiadomość · Alt+Super+I otwiera „Zapytaj”</translation>
    </message>
</context>
<context>
    <name>HabitsEditor</name>
    <message>
        <source>Habits</source>
        <translation>Nawyki</translation>
    </message>
    <message>
        <source>New habit, e.g. Read 20 minutes</source>
        <translation>Nowy nawyk, np. Czytać 20 minut</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>The first 3 appear in the widget, with the last 7 days. Click today&apos;s dot when you&apos;ve done it.</source>
        <translation>Pierwsze 3 pojawiają się w widżecie z ostatnimi 7 dniami. Kliknij dzisiejszą kropkę, gdy to zrobisz.</translation>
    </message>
</context>
<context>
    <name>HabitsModel</name>
    <message>
        <source>Read 20 minutes</source>
        <translation>Czytać 20 minut</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Spacer</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Rozciąganie</translation>
    </message>
    <message>
        <source>Today — click to mark done</source>
        <translation>Dzisiaj — kliknij, aby odhaczyć</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsWidget</name>
    <message>
        <source>Edit Habits…</source>
        <translation>Edytuj nawyki…</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Nawyki</translation>
    </message>
    <message>
        <source>Add a habit</source>
        <translation>Dodaj nawyk</translation>
    </message>
</context>
<context>
    <name>Headphones</name>
    <message>
        <source>Disconnecting…</source>
        <translation>Rozłączanie…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>No headphones paired</source>
        <translation>Brak sparowanych słuchawek</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
</context>
<context>
    <name>HintTile</name>
    <message>
        <source>Right-click → Settings to add widgets</source>
        <translation>Prawy klik → Ustawienia, aby dodać widżety</translation>
    </message>
</context>
<context>
    <name>HolidayPanel</name>
    <message>
        <source>Public holidays · %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Święta · %1</translation>
    </message>
    <message>
        <source>Holidays from Nager.Date, for the region set in your system&apos;s language and region settings.</source>
        <translation>Święta z Nager.Date dla regionu ustawionego w ustawieniach języka i regionu systemu.</translation>
    </message>
</context>
<context>
    <name>HolidayService</name>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message numerus="yes">
        <source>In %n days · %1</source>
        <extracomment>%1 is the holiday&apos;s date, such as “Mon 6 May”; %n the days until it.</extracomment>
        <translation>
            <numerusform>Za %n dzień · %1</numerusform>
            <numerusform>Za %n dni · %1</numerusform>
            <numerusform>Za %n dni · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No holidays listed: %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Brak świąt: %1</translation>
    </message>
</context>
<context>
    <name>HolidayWidget</name>
    <message>
        <source>The next public holiday where you live · click for the next ones</source>
        <translation>Najbliższe święto tam, gdzie mieszkasz · kliknij, aby zobaczyć kolejne</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <source>Show or hide the bar</source>
        <translation>Pokaż lub ukryj pasek</translation>
    </message>
    <message>
        <source>Quick message</source>
        <translation>Szybka wiadomość</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zapytaj</translation>
    </message>
</context>
<context>
    <name>IPAddressPanel</name>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Publiczny IP</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Lokalny IP</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>IPAddressWidget</name>
    <message>
        <source>Your public IP and the country the internet sees · click for details</source>
        <translation>Twój publiczny IP i kraj widziany przez internet · kliknij, aby zobaczyć szczegóły</translation>
    </message>
</context>
<context>
    <name>InfoRow</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>JoinButton</name>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Keep Awake: off</source>
        <translation>Nie usypiaj: wył.</translation>
    </message>
    <message>
        <source>Awake until you stop it</source>
        <translation>Aktywny, dopóki nie zatrzymasz</translation>
    </message>
    <message>
        <source>Awake until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Aktywny do %1</translation>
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
        <translation>1 h</translation>
    </message>
    <message>
        <source>2h</source>
        <extracomment>A button: 2 hours, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>2 h</translation>
    </message>
    <message>
        <source>Keep the display from sleeping for a while</source>
        <translation>Nie pozwalaj ekranowi zasnąć przez jakiś czas</translation>
    </message>
</context>
<context>
    <name>KeySetup</name>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
</context>
<context>
    <name>KeySetupModel</name>
    <message>
        <source>Connect Parcel</source>
        <translation>Połącz Parcel</translation>
    </message>
    <message>
        <source>Connect 17TRACK</source>
        <translation>Połącz 17TRACK</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Klucz API Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Klucz API 17TRACK</translation>
    </message>
    <message>
        <source>Get your key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Uzyskaj klucz na %1</translation>
    </message>
    <message>
        <source>Get a free key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Uzyskaj darmowy klucz na %1</translation>
    </message>
    <message>
        <source>Needs Parcel Premium. The key stays in your keyring and is sent only to Parcel.</source>
        <translation>Wymaga Parcel Premium. Klucz zostaje w bazie kluczy i jest wysyłany tylko do Parcel.</translation>
    </message>
    <message>
        <source>Sign up at %1, then copy the key from Settings → Security → Access Key. The key stays in your keyring and is sent only to 17TRACK.</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Zarejestruj się na %1, a potem skopiuj klucz z Settings → Security → Access Key. Klucz zostaje w bazie kluczy i jest wysyłany tylko do 17TRACK.</translation>
    </message>
</context>
<context>
    <name>LocalAILogs</name>
    <message>
        <source>Claude Code · session</source>
        <translation>Claude Code · sesja</translation>
    </message>
    <message numerus="yes">
        <source>%n replies · resets %1 · %2 today</source>
        <extracomment>%1 is the time the session&apos;s limit resets, %2 a number of tokens, such as “1.2M tok”.</extracomment>
        <translation>
            <numerusform>%n odpowiedź · reset %1 · dziś %2</numerusform>
            <numerusform>%n odpowiedzi · reset %1 · dziś %2</numerusform>
            <numerusform>%n odpowiedzi · reset %1 · dziś %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
    <message>
        <source>No session in progress · %1 tokens today</source>
        <extracomment>%1 is a number of tokens, such as “1.2M”.</extracomment>
        <translation>Brak trwającej sesji · dziś tokenów: %1</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limit</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>tydzień</translation>
    </message>
    <message>
        <source>resets %1</source>
        <extracomment>%1 is when the limit resets: a time to come, such as “in 2h 5m” or “Mon 14:00”.</extracomment>
        <translation>reset %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>zresetowano</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>za %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>za %1 h %2 min</translation>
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
        <translation>Nie można połączyć się z serwerem modelu na tym komputerze.</translation>
    </message>
    <message>
        <source>The model server&apos;s answer can&apos;t be read.</source>
        <translation>Nie można odczytać odpowiedzi serwera modelu.</translation>
    </message>
    <message>
        <source>The model server stopped answering.</source>
        <translation>Serwer modelu przestał odpowiadać.</translation>
    </message>
    <message>
        <source>The model server answered with status %1.</source>
        <extracomment>%1 is an HTTP status number, such as 500.</extracomment>
        <translation>Serwer modelu odpowiedział kodem %1.</translation>
    </message>
</context>
<context>
    <name>MailCounter</name>
    <message>
        <source>Inbox zero</source>
        <translation>Skrzynka pusta</translation>
    </message>
    <message>
        <source>Counting…</source>
        <extracomment>The mail tile while it asks the mail program for its unread count.</extracomment>
        <translation>Liczenie…</translation>
    </message>
    <message>
        <source>%1 is closed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 jest zamknięty</translation>
    </message>
    <message>
        <source>%1 is open</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 jest otwarty</translation>
    </message>
    <message>
        <source>No mailbox found</source>
        <translation>Nie znaleziono skrzynki pocztowej</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 nie jest zainstalowany</translation>
    </message>
    <message>
        <source>Can&apos;t count mail</source>
        <translation>Nie można policzyć poczty</translation>
    </message>
    <message numerus="yes">
        <source>%1 unread</source>
        <extracomment>%1 is the number of unread messages</extracomment>
        <translation>
            <numerusform>%1 nieprzeczytana</numerusform>
            <numerusform>%1 nieprzeczytane</numerusform>
            <numerusform>%1 nieprzeczytanych</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail program is closed</source>
        <translation>Program pocztowy jest zamknięty</translation>
    </message>
    <message>
        <source>The mail program is open</source>
        <translation>Program pocztowy jest otwarty</translation>
    </message>
    <message>
        <source>No mail program is installed</source>
        <translation>Nie zainstalowano programu pocztowego</translation>
    </message>
    <message>
        <source>Unread messages can&apos;t be counted</source>
        <extracomment>Below &quot;Evolution is open&quot;: the program runs, but its unread messages can&apos;t be counted.</extracomment>
        <translation>Nie można policzyć nieprzeczytanych wiadomości</translation>
    </message>
</context>
<context>
    <name>MailWidget</name>
    <message>
        <source>Mail</source>
        <translation>Poczta</translation>
    </message>
    <message>
        <source>Unread messages in your mail program&apos;s inbox. Click to open it.</source>
        <translation>Nieprzeczytane wiadomości w skrzynce odbiorczej programu pocztowego. Kliknij, aby go otworzyć.</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <source>No data yet.</source>
        <translation>Brak danych.</translation>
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
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Finnhub API key</source>
        <translation>Klucz API Finnhub</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Kryptowaluty</translation>
    </message>
    <message>
        <source>CoinGecko demo key (optional)</source>
        <translation>Klucz demo CoinGecko (opcjonalny)</translation>
    </message>
    <message>
        <source>Only used for the market-cap ranking; a free CoinGecko demo key raises its rate limit.</source>
        <translation>Używany tylko do rankingu kapitalizacji; darmowy klucz demo CoinGecko podnosi limit zapytań.</translation>
    </message>
    <message>
        <source>Prices are for information only and are not investment advice.</source>
        <translation>Ceny mają charakter wyłącznie informacyjny i nie są poradą inwestycyjną.</translation>
    </message>
    <message>
        <source>Stocks use your own free key, saved in your keyring.</source>
        <translation>Akcje używają Twojego darmowego klucza zapisanego w Twojej bazie kluczy.</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Krypto top 5</translation>
    </message>
</context>
<context>
    <name>MarketsSettingsModel</name>
    <message>
        <source>Get one at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Klucz uzyskasz na %1</translation>
    </message>
</context>
<context>
    <name>MeetingLink</name>
    <message>
        <source>Join the meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Join on %1</source>
        <extracomment>%1 is the name of a video-meeting service, such as Zoom or Teams.</extracomment>
        <translation>Dołącz przez %1</translation>
    </message>
</context>
<context>
    <name>MeetingReminders</name>
    <message>
        <source>Upcoming event</source>
        <translation>Nadchodzące wydarzenie</translation>
    </message>
    <message>
        <source>Starts at %1 · Join on %2</source>
        <extracomment>%1 is the event&apos;s start time, %2 the name of a video-meeting service such as Zoom.</extracomment>
        <translation>Początek o %1 · Dołącz przez %2</translation>
    </message>
    <message>
        <source>Starts at %1</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Początek o %1</translation>
    </message>
    <message>
        <source>Starts at %1 · Join the meeting</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Zaczyna się o %1 · Dołącz do spotkania</translation>
    </message>
</context>
<context>
    <name>MicMuteWidget</name>
    <message>
        <source>No sound server is running</source>
        <translation>Nie działa żaden serwer dźwięku</translation>
    </message>
    <message>
        <source>Unmute the microphone</source>
        <translation>Włącz mikrofon</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Wycisz mikrofon</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niedostępny</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Wyciszony</translation>
    </message>
    <message>
        <source>On · %1%</source>
        <extracomment>%1 is the microphone&apos;s volume in percent.</extracomment>
        <translation>Wł. · %1%</translation>
    </message>
</context>
<context>
    <name>MirroringModel</name>
    <message>
        <source>No display by cable</source>
        <translation>Brak monitora</translation>
    </message>
    <message>
        <source>1 display</source>
        <translation>1 monitor</translation>
    </message>
    <message numerus="yes">
        <source>%n displays</source>
        <translation>
            <numerusform>%n monitor</numerusform>
            <numerusform>%n monitory</numerusform>
            <numerusform>%n monitorów</numerusform>
        </translation>
    </message>
    <message>
        <source>Mirroring · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Klonowanie · %1</translation>
    </message>
    <message>
        <source>Extended · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Rozszerzenie · %1</translation>
    </message>
    <message>
        <source>Can&apos;t switch: this desktop offers no display configuration service</source>
        <translation>Nie można przełączyć: to środowisko nie udostępnia usługi konfiguracji ekranów</translation>
    </message>
    <message>
        <source>Can&apos;t mirror: the displays share no resolution</source>
        <translation>Nie można powielić: ekrany nie mają wspólnej rozdzielczości</translation>
    </message>
    <message>
        <source>The display configuration service did not answer</source>
        <translation>Usługa konfiguracji ekranów nie odpowiedziała</translation>
    </message>
    <message>
        <source>The display configuration service refused the change</source>
        <translation>Usługa konfiguracji ekranów odrzuciła zmianę</translation>
    </message>
</context>
<context>
    <name>MirroringWidget</name>
    <message>
        <source>Screen Mirroring</source>
        <translation>Klonowanie ekranu</translation>
    </message>
    <message>
        <source>Extend the desktop again</source>
        <translation>Znowu rozszerz pulpit</translation>
    </message>
    <message>
        <source>Mirror this screen on the connected display</source>
        <translation>Klonuj ten ekran na podłączonym monitorze</translation>
    </message>
    <message>
        <source>Mirror to a wireless display (Wi-Fi) in the display settings</source>
        <translation>Klonuj na monitor bezprzewodowy (Wi-Fi) w ustawieniach ekranu</translation>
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
        <translation>Nów</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Przybywający sierp</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Pierwsza kwadra</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Przybywający garb</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Pełnia</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Ubywający garb</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Ostatnia kwadra</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Ubywający sierp</translation>
    </message>
</context>
<context>
    <name>MoonPhaseModel</name>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Oświetlone %1%</translation>
    </message>
</context>
<context>
    <name>MoveGrip</name>
    <message>
        <source>Drag to move Tamsel</source>
        <translation>Przeciągnij, aby przenieść Tamsel</translation>
    </message>
</context>
<context>
    <name>NetworkInfoService</name>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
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
        <translation>Przy włączonym VPN widzisz adres i kraj VPN.</translation>
    </message>
    <message>
        <source>Your address comes from the trace page at %1/cdn-cgi/trace.</source>
        <extracomment>%1 is a web server&apos;s host name; the whole is its web address.</extracomment>
        <translation>Adres pochodzi ze strony trace pod %1/cdn-cgi/trace.</translation>
    </message>
    <message>
        <source>Your address comes from Cloudflare&apos;s trace page at www.cloudflare.com/cdn-cgi/trace.</source>
        <translation>Adres pochodzi ze strony trace Cloudflare pod www.cloudflare.com/cdn-cgi/trace.</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network speed (all interfaces)</source>
        <translation>Prędkość sieci (wszystkie interfejsy)</translation>
    </message>
</context>
<context>
    <name>NextMeetingModel</name>
    <message>
        <source>now</source>
        <translation>teraz</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes: the time until the meeting.</extracomment>
        <translation>za %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes: the time until the meeting.</extracomment>
        <translation>za %1 min</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Wydarzenie</translation>
    </message>
</context>
<context>
    <name>NextMeetingWidget</name>
    <message>
        <source>Next Meeting</source>
        <translation>Następne spotkanie</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Dziś nie ma już spotkań</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Quick Note</source>
        <translation>Szybka notatka</translation>
    </message>
</context>
<context>
    <name>NotificationsSettings</name>
    <message>
        <source>Meetings</source>
        <translation>Spotkania</translation>
    </message>
    <message>
        <source>Remind me 5 minutes before, with a Join button</source>
        <translation>Przypomnij 5 minut wcześniej, z przyciskiem Dołącz</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Pij wodę</translation>
    </message>
    <message>
        <source>Remind me to drink</source>
        <translation>Przypominaj o piciu</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Co %n minutę</numerusform>
            <numerusform>Co %n minuty</numerusform>
            <numerusform>Co %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n glasses</source>
        <translation>
            <numerusform>Cel dzienny: %n szklanka</numerusform>
            <numerusform>Cel dzienny: %n szklanki</numerusform>
            <numerusform>Cel dzienny: %n szklanek</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.</source>
        <translation>Przypomnienia przychodzą między 9:00 a 21:00, gdy widżet Pij wodę jest na pasku, i kończą się po osiągnięciu celu.</translation>
    </message>
    <message>
        <source>Remind me to charge my devices before trips</source>
        <translation>Przypominaj o naładowaniu urządzeń przed wyjazdem</translation>
    </message>
    <message>
        <source>Warn when below %1%</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Ostrzegaj poniżej %1%</translation>
    </message>
    <message>
        <source>Remind me %1 before I need to leave</source>
        <extracomment>%1 is a duration, such as “30 min” or “1 hour”.</extracomment>
        <translation>Przypomnij %1 przed wyjściem</translation>
    </message>
    <message>
        <source>For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.</source>
        <translation>Dla wydarzeń z adresem Tamsel oblicza, kiedy trzeba wyjść, licząc 30 minut na dojazd, i mówi, które urządzenia naładować. Korzysta z Twoich kalendarzy.</translation>
    </message>
    <message>
        <source>Send Test Alert</source>
        <translation>Wyślij testowy alert</translation>
    </message>
    <message>
        <source>iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.</source>
        <translation>Baterie iPhone&apos;a, iPada i Apple Watch są odczytywane przez Wi-Fi z iPhone&apos;a zaufanego przez ten komputer, a słuchawek i innych akcesoriów — przez Bluetooth. Włącz widżet Baterie urządzeń i kliknij go, aby zobaczyć kroki.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Baterie urządzeń</translation>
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
        <translation>1 godzina</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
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
        <translation>Nic nie gra</translation>
    </message>
    <message>
        <source>Music player or Spotify</source>
        <translation>Odtwarzacz muzyki lub Spotify</translation>
    </message>
</context>
<context>
    <name>ParcelDelivery</name>
    <message>
        <source>Delivered</source>
        <translation>Doręczono</translation>
    </message>
    <message>
        <source>No recent updates</source>
        <translation>Brak nowych informacji</translation>
    </message>
    <message>
        <source>In transit</source>
        <translation>W drodze</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Do odbioru</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>W doręczeniu</translation>
    </message>
    <message>
        <source>Not found yet</source>
        <translation>Jeszcze nie znaleziono</translation>
    </message>
    <message>
        <source>Delivery attempt failed</source>
        <translation>Nieudana próba doręczenia</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Wymaga uwagi</translation>
    </message>
    <message>
        <source>Label created</source>
        <translation>Utworzono etykietę</translation>
    </message>
    <message>
        <source>today</source>
        <translation>dzisiaj</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>jutro</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, such as “Mon 6 May”.
----------
%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>spodziewana %1</translation>
    </message>
</context>
<context>
    <name>ParcelForm</name>
    <message>
        <source>Adding…</source>
        <translation>Dodawanie…</translation>
    </message>
    <message>
        <source>Tracking number</source>
        <translation>Numer przesyłki</translation>
    </message>
    <message>
        <source>What is it? e.g. New headphones</source>
        <translation>Co to jest? np. Nowe słuchawki</translation>
    </message>
</context>
<context>
    <name>ParcelService</name>
    <message>
        <source>Parcel is unreachable</source>
        <translation>Parcel jest nieosiągalny</translation>
    </message>
    <message>
        <source>Check your Parcel API key</source>
        <translation>Sprawdź klucz API Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Brak aktywnych przesyłek</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Doręczono</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1: doręczono.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Do odbioru</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1: czeka na odbiór.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>W doręczeniu</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1: dotrze dzisiaj.</translation>
    </message>
    <message>
        <source>Add your Parcel API key first.</source>
        <translation>Najpierw dodaj klucz API Parcel.</translation>
    </message>
    <message>
        <source>Parcel is unreachable.</source>
        <translation>Parcel jest nieosiągalny.</translation>
    </message>
    <message>
        <source>Parcel didn&apos;t accept it.</source>
        <translation>Parcel tego nie przyjął.</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>Not available yet</source>
        <translation>Jeszcze niedostępne</translation>
    </message>
</context>
<context>
    <name>PlacementDetail</name>
    <message>
        <source>Sits just above the desktop&apos;s dock.</source>
        <translation>Tuż nad dokiem środowiska.</translation>
    </message>
    <message>
        <source>Just below the top panel at the top of the screen.</source>
        <translation>Tuż pod górnym panelem u góry ekranu.</translation>
    </message>
    <message>
        <source>Along the left edge; widgets arrange themselves in columns.</source>
        <translation>Wzdłuż lewej krawędzi; widżety układają się w kolumny.</translation>
    </message>
    <message>
        <source>Along the right edge; widgets arrange themselves in columns.</source>
        <translation>Wzdłuż prawej krawędzi; widżety układają się w kolumny.</translation>
    </message>
    <message>
        <source>Floats freely — drag it anywhere by its grip.</source>
        <translation>Swobodnie unosi się — przeciągnij za uchwyt w dowolne miejsce.</translation>
    </message>
    <message>
        <source>Floats freely, and you resize it by dragging its edges.</source>
        <translation>Swobodnie unosi się; rozmiar zmienisz, przeciągając krawędzie.</translation>
    </message>
    <message>
        <source>Takes the dock&apos;s place at the bottom edge — set the dock to hide automatically.</source>
        <translation>Zajmuje miejsce doku przy dolnej krawędzi — ustaw automatyczne ukrywanie doku.</translation>
    </message>
    <message>
        <source>Bottom of screen</source>
        <translation>Dół ekranu</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Dolna krawędź</translation>
    </message>
    <message>
        <source>Sits at the bottom of the screen, above any panel there.</source>
        <translation>U dołu ekranu, nad ewentualnym panelem.</translation>
    </message>
    <message>
        <source>Sits on the screen&apos;s very bottom edge, covering any panel there.</source>
        <translation>Przy samej dolnej krawędzi ekranu, zasłaniając ewentualny panel.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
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
        <translation>Każdy profil pamięta swoje widżety, ich kolejność oraz położenie, styl i rozmiar paska. Zmiany są zapisywane w aktywnym profilu przy przełączaniu. Przełączaj szybko z ikony w zasobniku.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Użyj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Change color</source>
        <translation>Zmień kolor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Usuń projekt</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Remove step</source>
        <translation>Usuń krok</translation>
    </message>
    <message>
        <source>Next step…</source>
        <translation>Następny krok…</translation>
    </message>
</context>
<context>
    <name>ProjectRules</name>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>%1 is how many steps are done, %2 how many there are, %3 the percentage done.</extracomment>
        <translation>%1 z %2 · %3</translation>
    </message>
</context>
<context>
    <name>ProjectsEditor</name>
    <message>
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add what you&apos;re working on and its steps. Each step you check off moves the project forward; without steps, use the slider.</source>
        <translation>Dodaj, nad czym pracujesz, i kolejne kroki. Każdy odhaczony krok przesuwa projekt naprzód; bez kroków użyj suwaka.</translation>
    </message>
</context>
<context>
    <name>ProjectsEditorModel</name>
    <message>
        <source>Add a step…</source>
        <translation>Dodaj krok…</translation>
    </message>
    <message>
        <source>Add another step…</source>
        <translation>Dodaj kolejny krok…</translation>
    </message>
</context>
<context>
    <name>ProjectsTile</name>
    <message>
        <source>No next step</source>
        <translation>Brak następnego kroku</translation>
    </message>
    <message>
        <source>Add a project</source>
        <translation>Dodaj projekt</translation>
    </message>
    <message>
        <source>All projects done</source>
        <translation>Wszystkie projekty ukończone</translation>
    </message>
</context>
<context>
    <name>ProjectsWidget</name>
    <message>
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>Your projects — click to update progress and next steps</source>
        <translation>Twoje projekty — kliknij, aby zaktualizować postęp i następne kroki</translation>
    </message>
</context>
<context>
    <name>QRCodePanel</name>
    <message>
        <source>Copy a link or some text, or type it below.</source>
        <translation>Skopiuj link lub tekst albo wpisz go poniżej.</translation>
    </message>
    <message>
        <source>Link or text</source>
        <translation>Link lub tekst</translation>
    </message>
</context>
<context>
    <name>QRCodeWidget</name>
    <message>
        <source>QR Code</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Ze schowka</translation>
    </message>
    <message>
        <source>Turn the copied link or text into a QR code to scan with your phone</source>
        <translation>Zamień skopiowany link lub tekst w kod QR do zeskanowania telefonem</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Write a note</source>
        <translation>Napisz notatkę</translation>
    </message>
</context>
<context>
    <name>QuickNoteWidget</name>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>A quick note, saved automatically</source>
        <translation>Szybka notatka zapisywana automatycznie</translation>
    </message>
</context>
<context>
    <name>QuickSendModel</name>
    <message>
        <source>Couldn&apos;t send. Check that a mail app is set up to open email links.</source>
        <translation>Nie udało się wysłać. Sprawdź, czy program pocztowy jest ustawiony do otwierania linków e-mail.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send. Check that an app for text messages (sms: links) is installed, and that the recipient is a phone number.</source>
        <translation>Nie udało się wysłać. Sprawdź, czy zainstalowano aplikację do SMS-ów (linki sms:) i czy odbiorca to numer telefonu.</translation>
    </message>
    <message>
        <source>Handed to your mail app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Przekazano do programu pocztowego: wyślij stamtąd wiadomość. Odbiorca: %1</translation>
    </message>
    <message>
        <source>Handed to your phone app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Przekazano do aplikacji telefonu: wyślij stamtąd wiadomość. Odbiorca: %1</translation>
    </message>
</context>
<context>
    <name>QuickSendView</name>
    <message>
        <source>Quick</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>To: name, phone number or email</source>
        <translation>Do: imię, numer telefonu lub e-mail</translation>
    </message>
    <message>
        <source>Add people to your desktop&apos;s address book (Contacts) to get suggestions.</source>
        <translation>Dodaj osoby do książki adresowej środowiska (Kontakty), aby dostawać podpowiedzi.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>QuickSendWidget</name>
    <message>
        <source>Quick</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Message or email</source>
        <translation>Wiadomość lub e-mail</translation>
    </message>
    <message>
        <source>Send a quick message or email</source>
        <translation>Wyślij szybką wiadomość lub e-mail</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Dark Mode</source>
        <translation>Tryb ciemny</translation>
    </message>
    <message>
        <source>Keep Awake — the display won&apos;t sleep</source>
        <translation>Nie usypiaj — ekran nie zaśnie</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Ukryj ikony pulpitu</translation>
    </message>
    <message>
        <source>Dark Mode can be switched here on GNOME and KDE Plasma; on this desktop, use its appearance settings</source>
        <translation>Tryb ciemny można tu przełączać w GNOME i KDE Plasma; w tym środowisku użyj jego ustawień wyglądu</translation>
    </message>
    <message>
        <source>Desktop icons can be hidden here on Xfce only</source>
        <translation>Ikony pulpitu można tu ukryć tylko w Xfce</translation>
    </message>
</context>
<context>
    <name>RecentPhotosWidget</name>
    <message>
        <source>Recent Photos</source>
        <translation>Ostatnie zdjęcia</translation>
    </message>
    <message>
        <source>No photos yet</source>
        <translation>Brak zdjęć</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the photo&apos;s number, %2 how many photos there are.</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Your latest photos — click to open the Pictures folder</source>
        <translation>Najnowsze zdjęcia — kliknij, aby otworzyć katalog Obrazy</translation>
    </message>
    <message>
        <source>Can&apos;t read Pictures</source>
        <translation>Brak dostępu do Obrazów</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Pokaż w katalogu</translation>
    </message>
    <message>
        <source>Show My Photos</source>
        <translation>Pokaż moje zdjęcia</translation>
    </message>
</context>
<context>
    <name>ReminderListView</name>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Nothing left to do.</source>
        <translation>Nic więcej do zrobienia.</translation>
    </message>
    <message>
        <source>Mark as completed</source>
        <translation>Oznacz jako wykonane</translation>
    </message>
    <message>
        <source>New reminder, press Enter</source>
        <translation>Nowe przypomnienie, naciśnij Enter</translation>
    </message>
    <message>
        <source>Open Calendar App</source>
        <translation>Otwórz aplikację kalendarza</translation>
    </message>
</context>
<context>
    <name>RemindersModel</name>
    <message>
        <source>All done</source>
        <translation>Wszystko zrobione</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
</context>
<context>
    <name>RemindersWidget</name>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Your reminders · click to see and complete them</source>
        <translation>Twoje przypomnienia · kliknij, aby je zobaczyć i odhaczyć</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>Area</source>
        <translation>Obszar</translation>
    </message>
    <message>
        <source>Capture part of the screen</source>
        <translation>Zrzut części ekranu</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Capture a window</source>
        <translation>Zrzut okna</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Capture the entire screen</source>
        <translation>Zrzut całego ekranu</translation>
    </message>
</context>
<context>
    <name>SettingEnums</name>
    <message>
        <source>Top of screen</source>
        <translation>Góra ekranu</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Lewa krawędź</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Prawa krawędź</translation>
    </message>
    <message>
        <source>Free — drag it anywhere</source>
        <translation>Swobodny — przeciągaj dowolnie</translation>
    </message>
    <message>
        <source>Free — drag and resize</source>
        <translation>Swobodny — przeciągaj i zmieniaj rozmiar</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Szkło</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafitowy</translation>
    </message>
    <message>
        <source>Shrink the bar</source>
        <translation>Zmniejsz pasek</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Przewijaj</translation>
    </message>
    <message>
        <source>Most traded on %1</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Najczęściej handlowane na %1</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Kapitalizacja</translation>
    </message>
    <message>
        <source>Above the dock</source>
        <translation>Nad dokiem</translation>
    </message>
    <message>
        <source>Bottom edge (dock hidden)</source>
        <translation>Dolna krawędź (dok ukryty)</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widżety</translation>
    </message>
    <message>
        <source>Widget Options</source>
        <translation>Opcje widżetów</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Ulubione aplikacje</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Rynki</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Użycie AI</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Startup, where the bar sits, and keyboard shortcuts.</source>
        <translation>Uruchamianie, położenie paska i skróty klawiszowe.</translation>
    </message>
    <message>
        <source>Style, accent color and size of the bar.</source>
        <translation>Styl, kolor akcentu i rozmiar paska.</translation>
    </message>
    <message>
        <source>Click a widget to add it to your bar or remove it.</source>
        <translation>Kliknij widżet, aby dodać go do paska lub usunąć.</translation>
    </message>
    <message>
        <source>The order of your widgets, and their settings.</source>
        <translation>Kolejność widżetów i ich ustawienia.</translation>
    </message>
    <message>
        <source>The apps in the Favorite Apps widget.</source>
        <translation>Aplikacje w widżecie Ulubione aplikacje.</translation>
    </message>
    <message>
        <source>Different sets of widgets for work, home or travel.</source>
        <translation>Różne zestawy widżetów do pracy, domu lub podróży.</translation>
    </message>
    <message>
        <source>Stocks and crypto data sources.</source>
        <translation>Źródła danych o akcjach i kryptowalutach.</translation>
    </message>
    <message>
        <source>Plan limits and API spending for your AI tools.</source>
        <translation>Limity planów i wydatki na API Twoich narzędzi AI.</translation>
    </message>
    <message>
        <source>Meeting, water and battery reminders.</source>
        <translation>Przypomnienia o spotkaniach, wodzie i bateriach.</translation>
    </message>
    <message>
        <source>Version, help and data sources.</source>
        <translation>Wersja, pomoc i źródła danych.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Tamsel Settings</source>
        <translation>Ustawienia Tamsel</translation>
    </message>
</context>
<context>
    <name>SeventeenTrackService</name>
    <message>
        <source>Delivered</source>
        <translation>Doręczono</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1: doręczono.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Do odbioru</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1: czeka na odbiór.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>W doręczeniu</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1: dotrze dzisiaj.</translation>
    </message>
    <message>
        <source>Add your 17TRACK key first.</source>
        <translation>Najpierw dodaj klucz 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK is unreachable.</source>
        <translation>17TRACK jest nieosiągalny.</translation>
    </message>
    <message>
        <source>Check your 17TRACK key.</source>
        <translation>Sprawdź klucz 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK didn&apos;t accept that number.</source>
        <translation>17TRACK nie przyjął tego numeru.</translation>
    </message>
</context>
<context>
    <name>SiteMonitor</name>
    <message>
        <source>%1 is down</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 nie działa</translation>
    </message>
    <message>
        <source>Tamsel couldn&apos;t reach %1. It checks again every 5 minutes.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Tamsel nie mógł połączyć się z %1. Sprawdza ponownie co 5 minut.</translation>
    </message>
    <message>
        <source>%1 is back up</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 znowu działa</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Error %1</source>
        <extracomment>%1 is an HTTP status number, such as 503.</extracomment>
        <translation>Błąd %1</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Nieosiągalny</translation>
    </message>
    <message numerus="yes">
        <source>%n down</source>
        <translation>
            <numerusform>Nie działa: %n</numerusform>
            <numerusform>Nie działają: %n</numerusform>
            <numerusform>Nie działa: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n up</source>
        <translation>
            <numerusform>Działa: %n</numerusform>
            <numerusform>Wszystkie działają: %n</numerusform>
            <numerusform>Wszystkie działają: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <extracomment>%1 is the time of the last check.</extracomment>
        <translation>Sprawdzono %1</translation>
    </message>
</context>
<context>
    <name>SiteStatusPanel</name>
    <message>
        <source>Site Status</source>
        <translation>Stan witryn</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address.</source>
        <translation>To nie jest adres internetowy.</translation>
    </message>
    <message>
        <source>Checked every 5 minutes; you get a notification when a site goes down.</source>
        <translation>Sprawdzane co 5 minut; dostaniesz powiadomienie, gdy witryna przestanie działać.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Sprawdź teraz</translation>
    </message>
</context>
<context>
    <name>SiteStatusWidget</name>
    <message>
        <source>Site Status</source>
        <translation>Stan witryn</translation>
    </message>
    <message>
        <source>Add a site to watch</source>
        <translation>Dodaj witrynę do obserwowania</translation>
    </message>
    <message>
        <source>Watches your websites and tells you when one goes down · click to add sites</source>
        <translation>Obserwuje Twoje witryny i informuje, gdy któraś przestanie działać · kliknij, aby dodać witryny</translation>
    </message>
</context>
<context>
    <name>SourceChooser</name>
    <message>
        <source>How do you want to track deliveries?</source>
        <translation>Jak chcesz śledzić przesyłki?</translation>
    </message>
</context>
<context>
    <name>SourceChooserModel</name>
    <message>
        <source>I use Parcel (Premium)</source>
        <translation>Używam Parcel (Premium)</translation>
    </message>
    <message>
        <source>Your deliveries from the Parcel app, updated automatically.</source>
        <translation>Twoje przesyłki z aplikacji Parcel, aktualizowane automatycznie.</translation>
    </message>
    <message>
        <source>I have a 17TRACK account</source>
        <translation>Mam konto 17TRACK</translation>
    </message>
    <message>
        <source>Add tracking numbers here; 17TRACK finds the carrier and updates the status. Free for 200 deliveries.</source>
        <translation>Dodawaj tu numery przesyłek; 17TRACK znajdzie przewoźnika i zaktualizuje stan. Za darmo do 200 przesyłek.</translation>
    </message>
    <message>
        <source>Just my tracking numbers</source>
        <translation>Tylko moje numery przesyłek</translation>
    </message>
    <message>
        <source>No account. Keep your tracking numbers here and open each carrier&apos;s tracking page with one click.</source>
        <translation>Bez konta. Trzymaj tu numery przesyłek i otwieraj stronę śledzenia przewoźnika jednym kliknięciem.</translation>
    </message>
</context>
<context>
    <name>SpeedWidget</name>
    <message>
        <source>Upload</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
</context>
<context>
    <name>StatChartWidget</name>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Click for full system details</source>
        <translation>Kliknij, aby zobaczyć wszystkie szczegóły systemu</translation>
    </message>
</context>
<context>
    <name>StockSearchPanel</name>
    <message>
        <source>Company or symbol, e.g. Tesla or TSLA</source>
        <translation>Firma lub symbol, np. Tesla lub TSLA</translation>
    </message>
</context>
<context>
    <name>StockSymbolsPicker</name>
    <message>
        <source>Add Stock</source>
        <translation>Dodaj akcję</translation>
    </message>
    <message>
        <source>Each Stocks widget shows 4 stocks. You can add up to 4 Stocks widgets, each anywhere on the bar:</source>
        <translation>Każdy widżet Akcje pokazuje 4 akcje. Możesz dodać do 4 widżetów Akcje, każdy w dowolnym miejscu paska:</translation>
    </message>
</context>
<context>
    <name>StockTilesPreview</name>
    <message>
        <source>Widget %1</source>
        <extracomment>%1 is the widget&apos;s number, 1 to 4.</extracomment>
        <translation>Widżet %1</translation>
    </message>
    <message>
        <source>Add a stock</source>
        <translation>Dodaj akcję</translation>
    </message>
</context>
<context>
    <name>StocksPanel</name>
    <message>
        <source>Stocks</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a stock symbol, such as AAPL.</extracomment>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <source>Add a stock: name or symbol</source>
        <translation>Dodaj akcję: nazwa lub symbol</translation>
    </message>
</context>
<context>
    <name>StocksPanelModel</name>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
</context>
<context>
    <name>StocksService</name>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Add your Finnhub key</source>
        <translation>Dodaj klucz Finnhub</translation>
    </message>
    <message>
        <source>Add symbols</source>
        <translation>Dodaj symbole</translation>
    </message>
    <message>
        <source>No data — check the key and symbols</source>
        <translation>Brak danych — sprawdź klucz i symbole</translation>
    </message>
    <message>
        <source>Data: Finnhub · US stocks and ETFs on the free plan · 4 stocks per widget</source>
        <translation>Dane: Finnhub · akcje i ETF-y z USA w darmowym planie · 4 akcje na widżet</translation>
    </message>
</context>
<context>
    <name>StocksWidget</name>
    <message>
        <source>Stocks</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Click to add or remove stocks</source>
        <translation>Kliknij, aby dodać lub usunąć akcje</translation>
    </message>
</context>
<context>
    <name>StocksWidgetModel</name>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
</context>
<context>
    <name>StopwatchWidget</name>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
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
        <translation>Wolne: %1</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>%1 is the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>z %1</translation>
    </message>
</context>
<context>
    <name>StorageWidget</name>
    <message>
        <source>Storage unavailable</source>
        <translation>Pamięć masowa niedostępna</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Pamięć masowa</translation>
    </message>
    <message>
        <source>Space used on your system disk — click for disk usage</source>
        <translation>Zajęte miejsce na dysku systemowym — kliknij, aby zobaczyć użycie dysku</translation>
    </message>
</context>
<context>
    <name>SuggestedAppsView</name>
    <message>
        <source>No suggestions yet — Tamsel learns as you use your computer.</source>
        <translation>Brak sugestii — Tamsel uczy się, gdy korzystasz z komputera.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>SunModel</name>
    <message>
        <source>No sunrise or sunset today</source>
        <translation>Dziś bez wschodu ani zachodu słońca</translation>
    </message>
    <message>
        <source>Today, from sunrise to sunset</source>
        <translation>Dzisiaj, od wschodu do zachodu słońca</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Oświetlone %1%</translation>
    </message>
    <message>
        <source>Tonight: %1, from sunset to sunrise</source>
        <extracomment>%1 is the moon phase&apos;s name, such as “Waxing Crescent”.</extracomment>
        <translation>Tej nocy: %1, od zachodu do wschodu słońca</translation>
    </message>
</context>
<context>
    <name>SystemDetailMonitor</name>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>%1 cores · %2 performance + %3 efficiency</source>
        <extracomment>%1 is the number of CPU cores; %2 and %3 the numbers of performance and efficiency cores.</extracomment>
        <translation>Rdzenie: %1 · %2 wydajnych + %3 energooszczędnych</translation>
    </message>
    <message numerus="yes">
        <source>%n cores</source>
        <translation>
            <numerusform>%n rdzeń</numerusform>
            <numerusform>%n rdzenie</numerusform>
            <numerusform>%n rdzeni</numerusform>
        </translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Krytyczny</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
</context>
<context>
    <name>SystemDetailView</name>
    <message>
        <source>Load %1 · Up %2</source>
        <extracomment>%1 is the load average, a number; %2 the time since start-up, such as “3 days”.</extracomment>
        <translation>Obciążenie %1 · Działa %2</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the memory in use, %2 the total, such as “8 GB”.</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wymiana</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presja</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <extracomment>%1 is the free disk space, %2 the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>Wolne %1 z %2</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Na baterii</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n cykl</numerusform>
            <numerusform>%n cykle</numerusform>
            <numerusform>%n cykli</numerusform>
        </translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Główne procesy</translation>
    </message>
    <message>
        <source>CPU · Memory</source>
        <translation>CPU · Pamięć</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Pomiar…</translation>
    </message>
    <message>
        <source>Open System Monitor</source>
        <translation>Otwórz Monitor systemu</translation>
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
        <translation>Jądro</translation>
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
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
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
        <translation>CPU, pamięć i bateria · kliknij, aby zobaczyć pełne statystyki</translation>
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
        <translation>Wszystko zrobione</translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>Todos</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Add a todo and press Enter</source>
        <translation>Dodaj zadanie i naciśnij Enter</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Usuń wykonane</translation>
    </message>
</context>
<context>
    <name>TodosWidget</name>
    <message>
        <source>Todos</source>
        <translation>Zadania</translation>
    </message>
</context>
<context>
    <name>TranslatePanel</name>
    <message>
        <source>Translate needs an offline translation engine (apertium) and a language pair installed.</source>
        <translation>Tłumacz wymaga zainstalowanego silnika tłumaczeń offline (apertium) i pary językowej.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Tłumacz</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Na</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <translation>Kopiuj tłumaczenie</translation>
    </message>
</context>
<context>
    <name>TranslatePanelModel</name>
    <message>
        <source>Couldn&apos;t translate: %1</source>
        <extracomment>%1 is the error message of the translation engine, a whole sentence.</extracomment>
        <translation>Nie udało się przetłumaczyć: %1</translation>
    </message>
</context>
<context>
    <name>TranslateWidget</name>
    <message>
        <source>Translate</source>
        <translation>Tłumacz</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Skopiowany tekst</translation>
    </message>
    <message>
        <source>Translate the copied text on this computer, offline</source>
        <translation>Przetłumacz skopiowany tekst na tym komputerze, offline</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Show / Hide Tamsel</source>
        <translation>Pokaż / ukryj Tamsel</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Add Widgets…</source>
        <translation>Dodaj widżety…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Zakończ Tamsel</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Nowy profil z bieżącego układu</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Zarządzaj profilami…</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Charge these before you leave</source>
        <translation>Naładuj przed wyjściem</translation>
    </message>
</context>
<context>
    <name>TripBatteryAlerts</name>
    <message>
        <source>Dinner with friends</source>
        <translation>Kolacja z przyjaciółmi</translation>
    </message>
    <message>
        <source>Your event</source>
        <translation>Twoje wydarzenie</translation>
    </message>
    <message>
        <source>Charge your %1</source>
        <extracomment>%1 is a list of device names, such as “iPhone and AirPods”.</extracomment>
        <translation>Naładuj: %1</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Kolacja</translation>
    </message>
    <message>
        <source>Test alert from Tamsel. Battery: %1.</source>
        <extracomment>%1 is a list of devices with their charge, such as “iPhone 42%”.</extracomment>
        <translation>Testowy alert Tamsel. Bateria: %1.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3. Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 a list of devices with their charge.</extracomment>
        <translation>Wyjdź około %1 na „%2” o %3. Bateria: %4.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3 (about %4 min away). Battery: %5.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 the travel time in minutes, %5 a list of devices with their charge.</extracomment>
        <translation>Wyjdź około %1 na „%2” o %3 (ok. %4 min drogi). Bateria: %5.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>teraz</translation>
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
        <translation>%1 za %2 · wyjście %3</translation>
    </message>
    <message>
        <source>Charge your devices</source>
        <translation>Naładuj swoje urządzenia</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2. Battery: %3.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 a list of devices with their charge.</extracomment>
        <translation>Wyjdź około %1 na swoje wydarzenie o %2. Bateria: %3.</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2 (about %3 min away). Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 the travel time in minutes, %4 a list of devices with their charge.</extracomment>
        <translation>Wyjdź około %1 na swoje wydarzenie o %2 (ok. %3 min drogi). Bateria: %4.</translation>
    </message>
</context>
<context>
    <name>UVIndexModel</name>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Umiarkowany</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Bardzo wysoki</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Ekstremalny</translation>
    </message>
    <message>
        <source>No UV data</source>
        <translation>Brak danych UV</translation>
    </message>
    <message>
        <source>UV · %1</source>
        <extracomment>%1 is the UV level&apos;s name, such as “Moderate”.</extracomment>
        <translation>UV · %1</translation>
    </message>
    <message>
        <source>Peak %1 · %2</source>
        <extracomment>%1 is the day&apos;s highest UV index, a number; %2 the time it is reached.</extracomment>
        <translation>Szczyt %1 · %2</translation>
    </message>
</context>
<context>
    <name>UVIndexWidget</name>
    <message>
        <source>Clear-sky UV index for your weather city, from MET Norway · sun protection is advised from 3</source>
        <translation>Indeks UV przy bezchmurnym niebie dla Twojego miasta pogody, z MET Norway · ochrona przed słońcem zalecana od 3</translation>
    </message>
</context>
<context>
    <name>UnitCatalogue</name>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objętość</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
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
        <translation>Na tym komputerze nie skonfigurowano VPN. Dodaj go w ustawieniach sieci lub zainstaluj aplikację dostawcy VPN.</translation>
    </message>
    <message>
        <source>Some VPN apps only connect from their own app.</source>
        <translation>Niektóre VPN łączą się tylko z własnej aplikacji.</translation>
    </message>
    <message>
        <source>VPN Settings…</source>
        <translation>Ustawienia VPN…</translation>
    </message>
</context>
<context>
    <name>VPNService</name>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Rozłączanie…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Work VPN</source>
        <translation>Służbowy VPN</translation>
    </message>
    <message>
        <source>No VPN set up</source>
        <translation>Brak skonfigurowanego VPN</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
</context>
<context>
    <name>VPNWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Connect or disconnect the VPNs set up on this computer · click for all of them</source>
        <translation>Łącz i rozłączaj VPN skonfigurowane na tym komputerze · kliknij, aby zobaczyć wszystkie</translation>
    </message>
</context>
<context>
    <name>VoiceMemoRecorder</name>
    <message>
        <source>Saved · %1</source>
        <extracomment>%1 is the recording&apos;s length, such as “0:42”.</extracomment>
        <translation>Zapisano · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Nie udało się rozpocząć nagrywania</translation>
    </message>
    <message>
        <source>No microphone access</source>
        <translation>Brak dostępu do mikrofonu</translation>
    </message>
    <message>
        <source>Click to record</source>
        <translation>Nagraj</translation>
    </message>
</context>
<context>
    <name>VoiceMemoWidget</name>
    <message>
        <source>Record a voice memo</source>
        <translation>Nagraj notatkę głosową</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Notatka głosowa</translation>
    </message>
    <message>
        <source>Show recordings in the file manager</source>
        <translation>Pokaż nagrania w menedżerze plików</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Zatrzymaj i zapisz</translation>
    </message>
</context>
<context>
    <name>VolumeMixer</name>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Open Spotify or your music player to set its volume here, separately from the system volume.</source>
        <translation>Otwórz Spotify lub odtwarzacz muzyki, aby ustawić tu jego głośność niezależnie od głośności systemu.</translation>
    </message>
    <message>
        <source>Music app volumes change only that app — a call in Zoom or another app keeps its volume.</source>
        <translation>Głośność aplikacji muzycznej zmienia tylko tę aplikację — rozmowa w Zoom lub innej aplikacji zachowuje swoją głośność.</translation>
    </message>
</context>
<context>
    <name>WaterTracker</name>
    <message>
        <source>Time for some water</source>
        <translation>Czas na wodę</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n glasses</source>
        <extracomment>%1 is how many glasses were drunk today; %n is the daily goal.</extracomment>
        <translation>
            <numerusform>%1 z %n szklanki</numerusform>
            <numerusform>%1 z %n szklanek</numerusform>
            <numerusform>%1 z %n szklanek</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal reached today</source>
        <translation>Dzisiejszy cel osiągnięty</translation>
    </message>
    <message>
        <source>Next reminder %1</source>
        <extracomment>%1 is the time of the next reminder.</extracomment>
        <translation>Następne przypomnienie %1</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Przypomnienia wyłączone</translation>
    </message>
    <message>
        <source>Glass %1 of %2 today. Click + on the Drink Water widget when you&apos;ve had it.</source>
        <extracomment>%1 is the glass&apos;s number today, %2 the daily goal in glasses.</extracomment>
        <translation>Szklanka %1 z %2 dzisiaj. Kliknij + w widżecie Pij wodę, gdy ją wypijesz.</translation>
    </message>
</context>
<context>
    <name>WaterWidget</name>
    <message>
        <source>Remove a Glass</source>
        <translation>Usuń szklankę</translation>
    </message>
    <message>
        <source>Start Today Over</source>
        <translation>Zacznij dzień od nowa</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>I drank a glass of water</source>
        <translation>Szklanka wody wypita</translation>
    </message>
</context>
<context>
    <name>WeatherCityPicker</name>
    <message>
        <source>Weather city</source>
        <translation>Miasto dla pogody</translation>
    </message>
    <message>
        <source>Choose a city</source>
        <translation>Wybierz miasto</translation>
    </message>
    <message>
        <source>Search for a city</source>
        <translation>Szukaj miasta</translation>
    </message>
</context>
<context>
    <name>WeatherContent</name>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Dane pogodowe z MET Norway</translation>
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
        <translation>Wiatr</translation>
    </message>
    <message>
        <source>%1 wind</source>
        <extracomment>%1 is a compass point, as in “NE wind”.</extracomment>
        <translation>Wiatr %1</translation>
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
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Set a city</source>
        <translation>Ustaw miasto</translation>
    </message>
    <message>
        <source>City not found</source>
        <translation>Nie znaleziono miasta</translation>
    </message>
    <message>
        <source>Weather offline</source>
        <translation>Pogoda offline</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Weather data from MET Norway · click to refresh</source>
        <translation>Dane pogodowe z MET Norway · kliknij, aby odświeżyć</translation>
    </message>
</context>
<context>
    <name>WebSearchPanel</name>
    <message>
        <source>Search the web</source>
        <translation>Szukaj w internecie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>WebSearchWidget</name>
    <message>
        <source>Search the web…</source>
        <translation>Szukaj w internecie…</translation>
    </message>
    <message>
        <source>Search the web in your browser</source>
        <translation>Szukaj w internecie w przeglądarce</translation>
    </message>
</context>
<context>
    <name>WeekWidget</name>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>The next 7 days; a dot marks days with events. Click to open your calendar app.</source>
        <translation>Następne 7 dni; kropka oznacza dni z wydarzeniami. Kliknij, aby otworzyć aplikację kalendarza.</translation>
    </message>
</context>
<context>
    <name>WidgetCategory</name>
    <message>
        <source>Clocks</source>
        <translation>Zegary</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produktywność</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Rynki</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Tools &amp; Files</source>
        <translation>Narzędzia i pliki</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryController</name>
    <message>
        <source>Add Widgets</source>
        <translation>Dodaj widżety</translation>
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
        <translation>Na pasku — kliknij, aby usunąć</translation>
    </message>
    <message>
        <source>Click to add it to your bar</source>
        <translation>Kliknij, aby dodać do paska</translation>
    </message>
    <message>
        <source>No widgets match “%1”.</source>
        <extracomment>%1 is the text typed in the search field.</extracomment>
        <translation>Brak widżetów pasujących do „%1”.</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryView</name>
    <message>
        <source>Profile you&apos;re editing</source>
        <translation>Edytowany profil</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Nowy profil z bieżącego układu</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Zarządzaj profilami…</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widżety</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Search widgets</source>
        <translation>Szukaj widżetów</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Order and Options…</source>
        <translation>Kolejność i opcje…</translation>
    </message>
    <message numerus="yes">
        <source>%n on your bar · click a widget to add or remove it</source>
        <translation>
            <numerusform>Na pasku: %n · kliknij widżet, aby go dodać lub usunąć</numerusform>
            <numerusform>Na pasku: %n · kliknij widżet, aby go dodać lub usunąć</numerusform>
            <numerusform>Na pasku: %n · kliknij widżet, aby go dodać lub usunąć</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Zegary świata</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Krypto Top 5</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Przelicznik</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Ulubione aplikacje</translation>
    </message>
    <message>
        <source>System Stats</source>
        <translation>Statystyki systemu</translation>
    </message>
    <message>
        <source>Network Speed</source>
        <translation>Prędkość sieci</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Baterie urządzeń</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Szybkie przełączniki</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Minutnik skupienia</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Szybka notatka</translation>
    </message>
    <message>
        <source>Quick Message / Email</source>
        <translation>Szybka wiadomość / e-mail</translation>
    </message>
    <message>
        <source>Ask (on-device AI)</source>
        <translation>Zapytaj (lokalna AI)</translation>
    </message>
    <message>
        <source>Amazon Deliveries</source>
        <translation>Przesyłki Amazon</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Półka plików</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Próbnik kolorów</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historia schowka</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Teraz odtwarzane</translation>
    </message>
    <message>
        <source>Year Progress</source>
        <translation>Postęp roku</translation>
    </message>
    <message>
        <source>Month Progress</source>
        <translation>Postęp miesiąca</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Postęp dnia</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Pij wodę</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Recent Photos</source>
        <translation>Ostatnie zdjęcia</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Wyciszenie mikrofonu</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Pamięć masowa</translation>
    </message>
    <message>
        <source>ASCII Table</source>
        <translation>Tabela ASCII</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoper</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Notatka głosowa</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Wyjście dźwięku</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Wyszukiwanie w sieci</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Znajdź pliki</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Przełącznik aplikacji</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Prognoza godzinowa</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wiatr</translation>
    </message>
    <message>
        <source>Sunrise &amp; Sunset</source>
        <translation>Wschód i zachód słońca</translation>
    </message>
    <message>
        <source>CPU Chart</source>
        <translation>Wykres CPU</translation>
    </message>
    <message>
        <source>Memory Chart</source>
        <translation>Wykres pamięci</translation>
    </message>
    <message>
        <source>Network Chart</source>
        <translation>Wykres sieci</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Plan na dziś</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Następne spotkanie</translation>
    </message>
    <message>
        <source>Unread Mail</source>
        <translation>Nieprzeczytana poczta</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Ulubiony kontakt</translation>
    </message>
    <message>
        <source>Stocks (Compact)</source>
        <translation>Akcje (kompaktowe)</translation>
    </message>
    <message>
        <source>Flip Clock</source>
        <translation>Zegar klapkowy</translation>
    </message>
    <message>
        <source>Analog Clock (White)</source>
        <translation>Zegar analogowy (biały)</translation>
    </message>
    <message>
        <source>Analog Clock (Black)</source>
        <translation>Zegar analogowy (czarny)</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>Prędkość pobierania</translation>
    </message>
    <message>
        <source>Upload Speed</source>
        <translation>Prędkość wysyłania</translation>
    </message>
    <message>
        <source>Screen Mirroring</source>
        <translation>Klonowanie ekranu</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Nawyki</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Faza Księżyca</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Kondycja baterii</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Nie usypiaj</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Tłumacz</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Użycie AI</translation>
    </message>
    <message>
        <source>Stocks 2</source>
        <translation>Akcje 2</translation>
    </message>
    <message>
        <source>Stocks 3</source>
        <translation>Akcje 3</translation>
    </message>
    <message>
        <source>Stocks 4</source>
        <translation>Akcje 4</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Wydarzenia</translation>
    </message>
    <message>
        <source>Analog Clock (White, small)</source>
        <translation>Zegar analogowy (biały, mały)</translation>
    </message>
    <message>
        <source>Analog Clock (Black, small)</source>
        <translation>Zegar analogowy (czarny, mały)</translation>
    </message>
    <message>
        <source>Day Plan</source>
        <translation>Plan dnia</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda (no date)</source>
        <translation>Plan na dziś (bez daty)</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Przesyłki</translation>
    </message>
    <message>
        <source>Your Year</source>
        <translation>Twój rok</translation>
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
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noc</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Indeks UV</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Next Holiday</source>
        <translation>Najbliższe święto</translation>
    </message>
    <message>
        <source>Site Status</source>
        <translation>Stan witryn</translation>
    </message>
    <message>
        <source>Dev Tools</source>
        <translation>Narzędzia programisty</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Napoje</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsModel</name>
    <message>
        <source>Follows your stocks</source>
        <translation>Śledzi Twoje akcje</translation>
    </message>
    <message>
        <source>Follows your unfinished projects</source>
        <translation>Śledzi niedokończone projekty</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <extracomment>%1 is a list of hook file names.</extracomment>
        <translation>Brak: %1</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Jeszcze nie wybrano</translation>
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
        <translation>Tylko numery przesyłek</translation>
    </message>
    <message>
        <source>The first one set up</source>
        <translation>Pierwszy skonfigurowany</translation>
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
        <translation>✓ Znaleziono oba skrypty</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsSettings</name>
    <message>
        <source>On your bar — drag to reorder</source>
        <translation>Na pasku — przeciągnij, aby zmienić kolejność</translation>
    </message>
    <message>
        <source>No widgets yet — add some on the Widgets page.</source>
        <translation>Brak widżetów — dodaj je na stronie Widżety.</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Usuń z paska</translation>
    </message>
    <message>
        <source>Weather and clocks</source>
        <translation>Pogoda i zegary</translation>
    </message>
    <message>
        <source>Reminders list</source>
        <translation>Lista przypomnień</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Wszystkie listy</translation>
    </message>
    <message>
        <source>Default length</source>
        <translation>Domyślny czas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Turn on Do Not Disturb while the timer runs</source>
        <translation>Włącz Nie przeszkadzać, gdy działa minutnik</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb on</source>
        <translation>Skrypt włączający Nie przeszkadzać</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb off</source>
        <translation>Skrypt wyłączający Nie przeszkadzać</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Otwórz katalog skryptów</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Przesyłki</translation>
    </message>
    <message>
        <source>Track deliveries with</source>
        <translation>Śledź przesyłki przez</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Klucz API Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Klucz API 17TRACK</translation>
    </message>
    <message>
        <source>Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier&apos;s tracking page.</source>
        <translation>Parcel pokazuje przesyłki z Twojej aplikacji Parcel. 17TRACK śledzi numery przesyłek dodane tutaj (za darmo do 200). Bez konta Tamsel przechowuje numery przesyłek i otwiera stronę śledzenia każdego przewoźnika.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Poczta</translation>
    </message>
    <message>
        <source>Count unread mail in</source>
        <translation>Licz nieprzeczytaną pocztę w</translation>
    </message>
    <message>
        <source>Evolution and Thunderbird count as open while they run; Thunderbird&apos;s own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.</source>
        <translation>Evolution i Thunderbird uznaje się za otwarte, dopóki działają; własnego licznika Thunderbirda nie da się odczytać z zewnątrz. Katalog Maildir jest szukany w $MAILDIR, ~/Maildir i ~/.mail.</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Minutnik skupienia</translation>
    </message>
    <message>
        <source>On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.</source>
        <translation>W GNOME oba skrypty działają bez żadnego pliku, dopóki mają domyślne nazwy: Tamsel sam przełącza Nie przeszkadzać. W innych środowiskach lub aby uruchomić coś własnego, umieść plik wykonywalny o dokładnie tej nazwie w katalogu skryptów (~/.config/tamsel/hooks); uruchamia się bez argumentów, gdy minutnik startuje lub się zatrzymuje.</translation>
    </message>
</context>
<context>
    <name>WidthHandle</name>
    <message>
        <source>Drag to change the width</source>
        <translation>Przeciągnij, aby zmienić szerokość</translation>
    </message>
</context>
<context>
    <name>WindowListNote</name>
    <message>
        <source>This desktop doesn&apos;t share its list of windows.</source>
        <translation>To środowisko nie udostępnia listy swoich okien.</translation>
    </message>
</context>
<context>
    <name>WorldClockModel</name>
    <message>
        <source>Local</source>
        <translation>Lokalny</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>Add time zones in Settings</source>
        <translation>Dodaj strefy czasowe w ustawieniach</translation>
    </message>
    <message>
        <source>World Clocks · choose the cities in Settings → General</source>
        <translation>Zegary świata · wybierz miasta w Ustawienia → Ogólne</translation>
    </message>
</context>
<context>
    <name>WorldClocksModel</name>
    <message numerus="yes">
        <source>Up to %n cities.</source>
        <translation>
            <numerusform>Maksymalnie %n miasto.</numerusform>
            <numerusform>Maksymalnie %n miasta.</numerusform>
            <numerusform>Maksymalnie %n miast.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares a time zone with a city you already have.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1 ma tę samą strefę czasową co jedno z Twoich miast.</translation>
    </message>
    <message>
        <source>%1: time zone not found.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1: nie znaleziono strefy czasowej.</translation>
    </message>
</context>
<context>
    <name>WorldClocksPicker</name>
    <message>
        <source>Search for a city</source>
        <translation>Szukaj miasta</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Zegary świata</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Dodaj miasto</translation>
    </message>
</context>
<context>
    <name>YourYearWidget</name>
    <message>
        <source>Your Year</source>
        <translation>Twój rok</translation>
    </message>
    <message>
        <source>Set your birthday</source>
        <translation>Ustaw datę urodzin</translation>
    </message>
</context>
</TS>
