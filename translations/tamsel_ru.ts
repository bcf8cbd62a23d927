<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AIProviderAPIs</name>
    <message>
        <source>Credits used on this key</source>
        <translation>Израсходовано по этому ключу</translation>
    </message>
    <message>
        <source>of %1 limit</source>
        <extracomment>%1 is an amount of money, such as “$10.00”.</extracomment>
        <translation>из лимита %1</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Остаток баланса</translation>
    </message>
    <message>
        <source>Couldn&apos;t read usage — check the key in Settings → AI Usage</source>
        <translation>Не удалось получить расход — проверьте ключ в «Настройки → Использование ИИ»</translation>
    </message>
    <message>
        <source>Spent this month</source>
        <translation>Потрачено в этом месяце</translation>
    </message>
</context>
<context>
    <name>AIUsageDetails</name>
    <message>
        <source>AI Usage</source>
        <translation>Использование ИИ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Use Claude Code or Codex on this computer, or add an API key in Settings → AI Usage.</source>
        <translation>Используйте Claude Code или Codex на этом компьютере либо добавьте ключ API в «Настройки → Использование ИИ».</translation>
    </message>
    <message>
        <source>Claude Code and Codex figures come from their logs on this computer. Claude Code doesn&apos;t record its plan limit, so it shows the tokens in your current 5-hour session. API spending comes from each provider with your own key.</source>
        <translation>Данные Claude Code и Codex берутся из их журналов на этом компьютере. Claude Code не записывает лимит тарифа, поэтому показываются токены текущей 5-часовой сессии. Расходы на API сообщает каждый провайдер по вашему собственному ключу.</translation>
    </message>
    <message>
        <source>AI Usage Settings…</source>
        <translation>Настройки использования ИИ…</translation>
    </message>
</context>
<context>
    <name>AIUsageSettings</name>
    <message>
        <source>Read automatically</source>
        <translation>Считываются автоматически</translation>
    </message>
    <message>
        <source>Claude Code — tokens in your current 5-hour session, from its logs on this computer</source>
        <translation>Claude Code — токены текущей 5-часовой сессии из его журналов на этом компьютере</translation>
    </message>
    <message>
        <source>Codex — % of your 5-hour and weekly ChatGPT plan limits, from its logs on this computer</source>
        <translation>Codex — % 5-часового и недельного лимитов тарифа ChatGPT из его журналов на этом компьютере</translation>
    </message>
    <message>
        <source>Nothing to set up: they appear once you&apos;ve used Claude Code or Codex on this computer. Nothing is sent anywhere.</source>
        <translation>Ничего настраивать не нужно: данные появятся, как только вы воспользуетесь Claude Code или Codex на этом компьютере. Ничего никуда не отправляется.</translation>
    </message>
    <message>
        <source>API spending — with your own keys</source>
        <translation>Расходы на API — с вашими ключами</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Gemini, and the message limits of the ChatGPT and Claude apps, aren&apos;t published through any official channel, so Tamsel can&apos;t show them.</source>
        <translation>Gemini и лимиты сообщений в приложениях ChatGPT и Claude не публикуются ни по одному официальному каналу, поэтому Tamsel не может их показать.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Спросить</translation>
    </message>
    <message>
        <source>Local model server</source>
        <translation>Локальный сервер модели</translation>
    </message>
    <message>
        <source>Ask uses a chat server on this computer. Leave the address empty to look where the common local model servers listen by default. The conversation never leaves this computer.</source>
        <translation>«Спросить» использует чат-сервер на этом компьютере. Оставьте адрес пустым, чтобы искать там, где распространённые локальные серверы моделей работают по умолчанию. Разговор никогда не покидает этот компьютер.</translation>
    </message>
    <message>
        <source>Only a server on this computer can be used: http://127.0.0.1 or http://localhost with its port.</source>
        <translation>Можно использовать только сервер на этом компьютере: http://127.0.0.1 или http://localhost с его портом.</translation>
    </message>
    <message>
        <source>Keys are saved in your keyring and sent only to their own provider, to read your usage. Anthropic and OpenAI need an Admin key, which can read usage and cost reports.</source>
        <translation>Ключи хранятся в связке ключей и отправляются только своему провайдеру, чтобы узнать расход. Anthropic и OpenAI требуют ключ администратора, который может читать отчёты об использовании и расходах.</translation>
    </message>
</context>
<context>
    <name>AIUsageSettingsModel</name>
    <message>
        <source>Anthropic Admin key</source>
        <translation>Ключ администратора Anthropic</translation>
    </message>
    <message>
        <source>OpenAI Admin key</source>
        <translation>Ключ администратора OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>Ключ API OpenRouter</translation>
    </message>
    <message>
        <source>DeepSeek API key</source>
        <translation>Ключ API DeepSeek</translation>
    </message>
</context>
<context>
    <name>AIUsageWidget</name>
    <message>
        <source>AI Usage</source>
        <translation>Использование ИИ</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Nothing to show yet</source>
        <translation>Пока нечего показать</translation>
    </message>
    <message>
        <source>Your AI plan limits and API spending — click for details</source>
        <translation>Лимиты тарифов ИИ и расходы на API — нажмите для подробностей</translation>
    </message>
</context>
<context>
    <name>APIKeyField</name>
    <message>
        <source>Get Key</source>
        <translation>Получить ключ</translation>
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
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Проверять обновления автоматически</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Источники данных</translation>
    </message>
    <message>
        <source>Your desktop, with superpowers.</source>
        <translation>Ваш рабочий стол со сверхспособностями.</translation>
    </message>
</context>
<context>
    <name>AboutSettingsModel</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: %1 Exchange and CoinGecko · Exchange rates: Frankfurter (European Central Bank) · Translation: Apertium, on this computer.</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Погода: MET Norway (CC BY 4.0) · Акции: Finnhub · Криптовалюты: %1 Exchange и CoinGecko · Курсы валют: Frankfurter (Европейский центральный банк) · Перевод: Apertium, на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>AddToParcelForm</name>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Carrier, e.g. BRT, GLS, Poste, Amazon</source>
        <translation>Перевозчик, например BRT, GLS, Poste, Amazon</translation>
    </message>
    <message>
        <source>Add to Parcel</source>
        <translation>Добавить в Parcel</translation>
    </message>
    <message>
        <source>Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.</source>
        <translation>Parcel позволяет добавлять 20 отправлений в день. Отправление появится в Parcel на всех ваших устройствах.</translation>
    </message>
    <message>
        <source>ZIP or postal code (this carrier needs it)</source>
        <translation>Почтовый индекс (нужен этому перевозчику)</translation>
    </message>
</context>
<context>
    <name>AddToParcelFormModel</name>
    <message>
        <source>Carrier: %1</source>
        <extracomment>%1 is a parcel carrier&apos;s name, such as DHL.</extracomment>
        <translation>Перевозчик: %1</translation>
    </message>
</context>
<context>
    <name>AddTrackingForm</name>
    <message>
        <source>17TRACK recognizes the carrier from the number.</source>
        <translation>17TRACK определяет перевозчика по номеру.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>AddTrackingFormModel</name>
    <message>
        <source>Other — find it on 17TRACK</source>
        <translation>Другой — найти на 17TRACK</translation>
    </message>
    <message>
        <source>That number is already in the list.</source>
        <translation>Этот номер уже есть в списке.</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Нет событий</translation>
    </message>
    <message numerus="yes">
        <source>%n more events</source>
        <translation>
            <numerusform>Ещё %n событие</numerusform>
            <numerusform>Ещё %n события</numerusform>
            <numerusform>Ещё %n событий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgendaTileModel</name>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
</context>
<context>
    <name>AgendaView</name>
    <message>
        <source>Open Calendar App</source>
        <translation>Открыть приложение календаря</translation>
    </message>
</context>
<context>
    <name>AgendaWidget</name>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Планы на сегодня</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>На сегодня больше ничего</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>What&apos;s left today. Click to open your calendar app.</source>
        <translation>Что осталось на сегодня. Нажмите, чтобы открыть приложение календаря.</translation>
    </message>
</context>
<context>
    <name>AirPodsWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
</context>
<context>
    <name>ApertiumTranslator</name>
    <message>
        <source>The translation engine failed.</source>
        <translation>Сбой системы перевода.</translation>
    </message>
    <message>
        <source>No language pair is installed for this target language: %1.</source>
        <extracomment>%1 is a language&apos;s name, as in “English”.</extracomment>
        <translation>Не установлена языковая пара для этого языка перевода: %1.</translation>
    </message>
    <message>
        <source>No language pair %1 → %2 is installed.</source>
        <extracomment>%1 and %2 are language names, as in “English → German”.</extracomment>
        <translation>Не установлена языковая пара %1 → %2.</translation>
    </message>
    <message>
        <source>The language of the text wasn&apos;t recognized.</source>
        <translation>Не удалось определить язык текста.</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>%1 is not on the bar, so its panel cannot open. Add it to the bar in Settings, under Widgets.</source>
        <extracomment>%1 is a widget&apos;s name, such as Quick Send or Ask</extracomment>
        <translation>Виджет «%1» не добавлен на панель, поэтому его окно не откроется. Добавьте его на панель в настройках, в разделе «Виджеты».</translation>
    </message>
</context>
<context>
    <name>AppIconButton</name>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Remove from Tamsel</source>
        <translation>Удалить из Tamsel</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Как в системе</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Tamsel is updated together with your system&apos;s packages.</source>
        <translation>Tamsel обновляется вместе с пакетами вашей системы.</translation>
    </message>
    <message>
        <source>Use your system&apos;s software updates to get the latest version.</source>
        <translation>Чтобы получить последнюю версию, воспользуйтесь обновлением программ вашей системы.</translation>
    </message>
</context>
<context>
    <name>AppUsageTracker</name>
    <message>
        <source>Active %1</source>
        <extracomment>%1 is a duration, such as “2 h 5 min”.</extracomment>
        <translation>Активно: %1</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n times</source>
        <translation>
            <numerusform>Открыто %n раз</numerusform>
            <numerusform>Открыто %n раза</numerusform>
            <numerusform>Открыто %n раз</numerusform>
        </translation>
    </message>
    <message>
        <source>Last used %1</source>
        <extracomment>%1 is a relative time, such as “2 days ago”.</extracomment>
        <translation>Последний запуск: %1</translation>
    </message>
</context>
<context>
    <name>AppVolumes</name>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Color and size</source>
        <translation>Цвет и размер</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Цвет акцента</translation>
    </message>
    <message>
        <source>Tint widgets with the accent color</source>
        <translation>Окрашивать виджеты в цвет акцента</translation>
    </message>
    <message>
        <source>The calendar day, charts, the water glass, gauges and widget icons use your accent color. Gains and losses stay green and red.</source>
        <translation>День в календаре, графики, стакан воды, шкалы и значки виджетов окрашиваются в цвет акцента. Рост и падение остаются зелёными и красными.</translation>
    </message>
    <message>
        <source>Tint the whole bar with the accent color</source>
        <translation>Окрашивать всю панель в цвет акцента</translation>
    </message>
    <message>
        <source>The bar&apos;s background takes your accent color: a deep shade on Dark, a pale one on Light, tinted glass on Glass and Liquid Glass.</source>
        <translation>Фон панели принимает цвет акцента: насыщенный оттенок в стиле «Тёмный», бледный в стиле «Светлый», тонированное стекло в стилях «Стекло» и «Жидкое стекло».</translation>
    </message>
    <message>
        <source>When widgets don&apos;t fit</source>
        <translation>Если виджеты не помещаются</translation>
    </message>
    <message>
        <source>The bar gets smaller so every widget fits on the screen.</source>
        <translation>Панель уменьшается, чтобы все виджеты поместились на экране.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Resizes the bar&apos;s box; you can also drag its edges</source>
        <translation>Меняет размер панели; можно также потянуть за её края</translation>
    </message>
    <message>
        <source>At the largest size the bar fills the width of its screen</source>
        <translation>В самом большом размере панель занимает всю ширину экрана</translation>
    </message>
    <message>
        <source>The bar keeps its size; scroll through the extra widgets with the touchpad or mouse wheel. With the position “Free — drag and resize”, the widgets always shrink to fit its box.</source>
        <translation>Панель сохраняет размер; лишние виджеты прокручиваются сенсорной панелью или колёсиком мыши. В положении «Свободно — перетаскивание и изменение размера» виджеты всегда уменьшаются, чтобы поместиться в рамку.</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Your most-used apps</source>
        <translation>Самые используемые приложения</translation>
    </message>
    <message>
        <source>Based on how often you open each app and how long you use it. Stays on this computer.</source>
        <translation>С учётом того, как часто вы открываете приложения и как долго ими пользуетесь. Данные остаются на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>AppsSettings</name>
    <message>
        <source>You can also drop apps onto the widget.</source>
        <translation>Приложения можно также перетащить на виджет.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Добавить приложения…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Suggested — your most-used apps</source>
        <translation>Предложения — самые используемые приложения</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Приложения (*.desktop)</translation>
    </message>
</context>
<context>
    <name>AppsWidget</name>
    <message>
        <source>Drop apps here</source>
        <translation>Перетащите приложения сюда</translation>
    </message>
    <message>
        <source>Add your most-used apps</source>
        <translation>Добавьте любимые приложения</translation>
    </message>
</context>
<context>
    <name>AsciiTable</name>
    <message>
        <source>Click a row to copy the character.</source>
        <translation>Нажмите на строку, чтобы скопировать символ.</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1 is the character or code that was copied, such as “0x7E”.</extracomment>
        <translation>Скопировано: %1</translation>
    </message>
</context>
<context>
    <name>AsciiTableView</name>
    <message>
        <source>ASCII Table</source>
        <translation>Таблица ASCII</translation>
    </message>
    <message>
        <source>Control characters</source>
        <translation>Управляющие символы</translation>
    </message>
    <message>
        <source>Search: tilde, bracket, 7E, 126…</source>
        <translation>Поиск: тильда, скобка, 7E, 126…</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Симв.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Дес.</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Шестн.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Восьм.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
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
        <translation>Символы и коды</translation>
    </message>
    <message>
        <source>Every ASCII character with its decimal, hex, octal and HTML code</source>
        <translation>Все символы ASCII с десятичным, шестнадцатеричным, восьмеричным и HTML-кодом</translation>
    </message>
</context>
<context>
    <name>AskAssistant</name>
    <message>
        <source>Ask needs an on-device language model, and none is installed.</source>
        <translation>Для «Спросить» нужна локальная языковая модель, а она не установлена.</translation>
    </message>
    <message>
        <source>This computer can&apos;t run the on-device language model.</source>
        <translation>Этот компьютер не может запустить локальную языковую модель.</translation>
    </message>
    <message>
        <source>Turn on the on-device language model in its settings to use Ask.</source>
        <translation>Включите локальную языковую модель в её настройках, чтобы пользоваться «Спросить».</translation>
    </message>
    <message>
        <source>The on-device language model is still getting ready. Try again in a little while.</source>
        <translation>Локальная языковая модель ещё готовится. Попробуйте чуть позже.</translation>
    </message>
    <message>
        <source>The on-device language model isn&apos;t available right now.</source>
        <translation>Локальная языковая модель сейчас недоступна.</translation>
    </message>
    <message>
        <source>Ask isn&apos;t available.</source>
        <translation>«Спросить» недоступно.</translation>
    </message>
    <message>
        <source>Sorry, I couldn&apos;t answer that: %1</source>
        <extracomment>%1 is an error message, a whole sentence.</extracomment>
        <translation>Не удалось ответить: %1</translation>
    </message>
</context>
<context>
    <name>AskView</name>
    <message>
        <source>Ask</source>
        <translation>Спросить</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Спросите что угодно…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Новый чат</translation>
    </message>
</context>
<context>
    <name>AskWidget</name>
    <message>
        <source>Ask</source>
        <translation>Спросить</translation>
    </message>
    <message>
        <source>On-device AI</source>
        <translation>Локальный ИИ</translation>
    </message>
    <message>
        <source>Ask an on-device AI · nothing leaves this computer</source>
        <translation>Спросите локальный ИИ · ничего не покидает этот компьютер</translation>
    </message>
</context>
<context>
    <name>AudioDevice</name>
    <message>
        <source>Built-in</source>
        <translation>Встроенные</translation>
    </message>
</context>
<context>
    <name>AudioOutputWidget</name>
    <message>
        <source>Volume of Spotify and your music player, separate from the system volume</source>
        <translation>Громкость Spotify и музыкального проигрывателя отдельно от системной</translation>
    </message>
    <message>
        <source>Play sound on %1</source>
        <extracomment>%1 is the name of a sound output device, such as “Headphones”.</extracomment>
        <translation>Выводить звук на %1</translation>
    </message>
</context>
<context>
    <name>AudioOutputs</name>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Нет звукового сервера</translation>
    </message>
</context>
<context>
    <name>BarContextMenu</name>
    <message>
        <source>Add Widgets…</source>
        <translation>Добавить виджеты…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Hide Tamsel</source>
        <translation>Скрыть Tamsel</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Выйти из Tamsel</translation>
    </message>
</context>
<context>
    <name>BatteryHealth</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Рекомендуется обслуживание</translation>
    </message>
</context>
<context>
    <name>BatteryHealthModel</name>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n цикл</numerusform>
            <numerusform>%n цикла</numerusform>
            <numerusform>%n циклов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryHealthWidget</name>
    <message>
        <source>No battery in this computer</source>
        <translation>Аккумулятора нет</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Состояние аккумулятора</translation>
    </message>
    <message>
        <source>Capacity left compared with a new battery, and charge cycles. Click for power settings.</source>
        <translation>Оставшаяся ёмкость по сравнению с новым аккумулятором и циклы зарядки. Нажмите для настроек питания.</translation>
    </message>
</context>
<context>
    <name>BirthdayEditor</name>
    <message>
        <source>Your Year</source>
        <translation>Ваш год</translation>
    </message>
    <message>
        <source>Your year starts on your birthday. Each dot is a week since then.</source>
        <translation>Ваш год начинается в день рождения. Каждая точка — неделя с того дня.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>BookmarksEditor</name>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>The first 5 appear in the widget.</source>
        <translation>Первые 5 показываются в виджете.</translation>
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
        <translation>Добавить закладки</translation>
    </message>
    <message>
        <source>Edit bookmarks</source>
        <translation>Изменить закладки</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Today&apos;s events · click for the agenda</source>
        <translation>События сегодня · нажмите для списка</translation>
    </message>
</context>
<context>
    <name>CalendarWidgetModel</name>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>No more events</source>
        <translation>Больше событий нет</translation>
    </message>
    <message>
        <source>for today</source>
        <translation>на сегодня</translation>
    </message>
    <message>
        <source>%1 · in %2 min</source>
        <extracomment>%1 is the event&apos;s start time, %2 a number of minutes until it starts.</extracomment>
        <translation>%1 · через %2 мин</translation>
    </message>
    <message>
        <source>Now · until %1</source>
        <extracomment>%1 is the time the event ends.</extracomment>
        <translation>Сейчас · до %1</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryView</name>
    <message>
        <source>Clipboard History</source>
        <translation>История буфера обмена</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Copied text appears here.</source>
        <translation>Здесь появится скопированный текст.</translation>
    </message>
</context>
<context>
    <name>ClipboardWidget</name>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Пока ничего не скопировано</translation>
    </message>
    <message>
        <source>Click to see recent copies · click an item to copy it again</source>
        <translation>Нажмите, чтобы увидеть недавние копии · нажмите на запись, чтобы скопировать её снова</translation>
    </message>
</context>
<context>
    <name>ColorDetailView</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color format&apos;s name, such as HEX or RGB.</extracomment>
        <translation>Копировать %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Удалить цвет</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Pick a color anywhere on screen; its hex code is copied</source>
        <translation>Выберите цвет в любом месте экрана — его шестнадцатеричный код будет скопирован</translation>
    </message>
    <message>
        <source>Color picking isn&apos;t available on this desktop</source>
        <translation>Выбор цвета недоступен в этой среде рабочего стола</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Выбрать цвет</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>%1 · click for details</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 · нажмите для подробностей</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>Копировать %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Удалить цвет</translation>
    </message>
    <message>
        <source>Delete this color</source>
        <translation>Удалить этот цвет</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Favorite Contact</source>
        <translation>Избранный контакт</translation>
    </message>
    <message>
        <source>Tamsel can&apos;t read your contacts. Add them to your desktop&apos;s address book (Contacts), or put vCard files in ~/.local/share/contacts.</source>
        <translation>Tamsel не может прочитать ваши контакты. Добавьте их в адресную книгу вашей среды (Контакты) или поместите файлы vCard в ~/.local/share/contacts.</translation>
    </message>
    <message>
        <source>Name, phone or email</source>
        <translation>Имя, телефон или эл. почта</translation>
    </message>
</context>
<context>
    <name>ContactWidget</name>
    <message>
        <source>Call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Call: %1”.</extracomment>
        <translation>Позвонить: %1</translation>
    </message>
    <message>
        <source>Video call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Video call: %1”.</extracomment>
        <translation>Видеозвонок: %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Message: %1”.</extracomment>
        <translation>Сообщение: %1</translation>
    </message>
    <message>
        <source>Email %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Email: %1”.</extracomment>
        <translation>Письмо: %1</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Избранный контакт</translation>
    </message>
    <message>
        <source>Choose someone</source>
        <translation>Выберите контакт</translation>
    </message>
    <message>
        <source>Choose Contact…</source>
        <translation>Выбрать контакт…</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Удалить контакт</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Currency &amp; units</source>
        <translation>Валюты и единицы</translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation>1 %1 = %2 %3</translation>
    </message>
    <message>
        <source>Loading rate…</source>
        <translation>Загрузка курса…</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>European Central Bank rates via Frankfurter</source>
        <translation>Курсы Европейского центрального банка через Frankfurter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>ConverterWidget</name>
    <message>
        <source>Convert</source>
        <translation>Конвертер</translation>
    </message>
    <message>
        <source>Convert currencies and units</source>
        <translation>Пересчёт валют и единиц измерения</translation>
    </message>
</context>
<context>
    <name>CountdownEditor</name>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>What are you counting down to?</source>
        <translation>До чего ведём отсчёт?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Clear Countdown</source>
        <translation>Сбросить отсчёт</translation>
    </message>
</context>
<context>
    <name>CountdownModel</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 день назад</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message>
        <source>Today!</source>
        <translation>Сегодня!</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>Summer vacation</source>
        <translation>Летний отпуск</translation>
    </message>
</context>
<context>
    <name>CountdownWidget</name>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Set a date</source>
        <translation>Укажите дату</translation>
    </message>
    <message>
        <source>Days left until something you&apos;re looking forward to</source>
        <translation>Сколько дней осталось до того, чего вы ждёте</translation>
    </message>
</context>
<context>
    <name>CryptoService</name>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Нет сети</translation>
    </message>
</context>
<context>
    <name>CryptoWidget</name>
    <message>
        <source>Crypto</source>
        <translation>Крипто</translation>
    </message>
    <message>
        <source>Top 5 cryptocurrencies · click for details</source>
        <translation>5 ведущих криптовалют · нажмите для подробностей</translation>
    </message>
</context>
<context>
    <name>CryptoWidgetModel</name>
    <message>
        <source>Crypto Top 5 · %1</source>
        <extracomment>%1 is the ranking&apos;s name, such as “Market cap”.</extracomment>
        <translation>Топ-5 криптовалют · %1</translation>
    </message>
    <message>
        <source>Powered by CoinGecko · USD</source>
        <translation>Данные CoinGecko · USD</translation>
    </message>
    <message>
        <source>Market data: %1 Exchange · USD</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Рыночные данные: %1 Exchange · USD</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>DateWidget</name>
    <message>
        <source>Today — click to open your calendar app</source>
        <translation>Сегодня — нажмите, чтобы открыть приложение календаря</translation>
    </message>
</context>
<context>
    <name>DayPlanModel</name>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <translation>На сегодня ничего не запланировано</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>На сегодня всё</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 событие</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n событие</numerusform>
            <numerusform>%n события</numerusform>
            <numerusform>%n событий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayPlanWidget</name>
    <message>
        <source>Day Plan</source>
        <translation>План дня</translation>
    </message>
    <message>
        <source>Your day — click for the full agenda</source>
        <translation>Ваш день — нажмите для полного списка</translation>
    </message>
</context>
<context>
    <name>Deliveries</name>
    <message>
        <source>Waiting for the first update</source>
        <translation>Ожидание первого обновления</translation>
    </message>
    <message>
        <source>Tracking numbers</source>
        <translation>Трек-номера</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>ожидается %1</translation>
    </message>
</context>
<context>
    <name>DeliveriesModel</name>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Set up tracking</source>
        <translation>Настроить отслеживание</translation>
    </message>
    <message>
        <source>Add your Parcel key</source>
        <translation>Добавьте ключ Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Нет активных отправлений</translation>
    </message>
    <message>
        <source>Add a tracking number</source>
        <translation>Добавьте трек-номер</translation>
    </message>
    <message>
        <source>Add your 17TRACK key</source>
        <translation>Добавьте ключ 17TRACK</translation>
    </message>
    <message>
        <source>No deliveries in Parcel.</source>
        <translation>В Parcel нет отправлений.</translation>
    </message>
    <message>
        <source>Add a tracking number to start.</source>
        <translation>Для начала добавьте трек-номер.</translation>
    </message>
    <message>
        <source>From Parcel · updated %1</source>
        <extracomment>%1 is the time of the last update, or “never”.</extracomment>
        <translation>Из Parcel · обновлено %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>никогда</translation>
    </message>
    <message>
        <source>From 17TRACK · checked every 30 minutes</source>
        <translation>Из 17TRACK · проверка каждые 30 минут</translation>
    </message>
    <message>
        <source>Click a delivery, then Open Tracking to see it on the carrier&apos;s site</source>
        <translation>Выберите отправление и нажмите «Отследить», чтобы открыть его на сайте перевозчика</translation>
    </message>
</context>
<context>
    <name>DeliveriesPanel</name>
    <message>
        <source>Deliveries</source>
        <translation>Доставки</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>DeliveriesWidget</name>
    <message>
        <source>Deliveries</source>
        <translation>Доставки</translation>
    </message>
    <message>
        <source>Your deliveries — click to see them all or add one</source>
        <translation>Ваши отправления — нажмите, чтобы увидеть все или добавить новое</translation>
    </message>
</context>
<context>
    <name>DeliveryDetail</name>
    <message>
        <source>Copy tracking number</source>
        <translation>Копировать трек-номер</translation>
    </message>
    <message>
        <source>Open Tracking</source>
        <translation>Отследить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Send the invoice</source>
        <translation>Отправить счёт</translation>
    </message>
    <message>
        <source>Call the bank</source>
        <translation>Позвонить в банк</translation>
    </message>
    <message>
        <source>Buy flowers</source>
        <translation>Купить цветы</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Продлить паспорт</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>Планёрка команды</translation>
    </message>
    <message>
        <source>Client call</source>
        <translation>Звонок клиенту</translation>
    </message>
    <message>
        <source>Gym</source>
        <translation>Спортзал</translation>
    </message>
    <message>
        <source>Dinner with friends</source>
        <translation>Ужин с друзьями</translation>
    </message>
    <message>
        <source>Dentist</source>
        <translation>Стоматолог</translation>
    </message>
    <message>
        <source>Flight to Rome</source>
        <translation>Рейс в Рим</translation>
    </message>
    <message>
        <source>Linate Airport</source>
        <translation>Аэропорт Линате</translation>
    </message>
    <message>
        <source>Product launch</source>
        <translation>Запуск продукта</translation>
    </message>
</context>
<context>
    <name>DevTools</name>
    <message>
        <source>Type a number of seconds</source>
        <translation>Введите число секунд</translation>
    </message>
</context>
<context>
    <name>DevToolsPanel</name>
    <message>
        <source>Tool</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Новый UUID</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Спецсимволы</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Декодировать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Unix seconds; empty means now</source>
        <translation>Секунды Unix; пусто — сейчас</translation>
    </message>
</context>
<context>
    <name>DevToolsPanelModel</name>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Время Unix</translation>
    </message>
    <message>
        <source>Not valid Base64</source>
        <translation>Неверный Base64</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>Неверный JSON</translation>
    </message>
</context>
<context>
    <name>DevToolsWidget</name>
    <message>
        <source>Dev Tools</source>
        <translation>Для разработчиков</translation>
    </message>
    <message>
        <source>UUID, hash, Base64…</source>
        <translation>UUID, хеш, Base64…</translation>
    </message>
    <message>
        <source>Generate UUIDs and passwords, encode Base64, hash, format JSON and convert timestamps · works offline</source>
        <translation>Создание UUID и паролей, Base64, хеши, форматирование JSON и перевод меток времени · работает без сети</translation>
    </message>
</context>
<context>
    <name>DevicesDetailView</name>
    <message>
        <source>Device Batteries</source>
        <translation>Аккумуляторы устройств</translation>
    </message>
    <message>
        <source>How to set up</source>
        <translation>Как настроить</translation>
    </message>
    <message>
        <source>&lt;b&gt;iPhone, iPad and Apple Watch:&lt;/b&gt; connect the iPhone to this computer with a cable once and tap “Trust”. Phones that usbmuxd also finds on the network are read over Wi-Fi as well.</source>
        <translation>&lt;b&gt;iPhone, iPad и Apple Watch:&lt;/b&gt; один раз подключите iPhone к этому компьютеру кабелем и нажмите «Доверять». Телефоны, которые usbmuxd находит и в сети, также опрашиваются по Wi-Fi.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Tamsel reads it, and the Apple Watch paired with it, every 2 minutes while it answers over the cable or Wi-Fi. iPhones off the charger often stop answering over Wi-Fi; Tamsel then shows the last level it read, grayed out, with when it was read.</source>
        <translation>Tamsel опрашивает его и связанные с ним Apple Watch каждые 2 минуты, пока он отвечает по кабелю или Wi-Fi. iPhone без зарядки часто перестаёт отвечать по Wi-Fi; тогда Tamsel показывает последний считанный уровень серым цветом и время считывания.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headphones, mice and keyboards&lt;/b&gt; show up by themselves while connected over Bluetooth, if they report their battery level.</source>
        <translation>&lt;b&gt;Наушники, мыши и клавиатуры&lt;/b&gt; появляются сами, пока подключены по Bluetooth, если сообщают уровень заряда.</translation>
    </message>
</context>
<context>
    <name>DevicesRules</name>
    <message>
        <source>%1 · %2% when last read, %3</source>
        <extracomment>%1 is a device&apos;s name, %2 its charge in percent, %3 a relative time, such as “5 minutes ago”.</extracomment>
        <translation>%1 · %2% при последнем считывании, %3</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Обновлено %1</translation>
    </message>
    <message>
        <source>Not connected · last read %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Не подключено · считано %1</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Click to set up</source>
        <translation>Нажмите для настройки</translation>
    </message>
</context>
<context>
    <name>DotProgressModel</name>
    <message>
        <source>Week %1 of 52</source>
        <extracomment>%1 is the week&apos;s number in the year.</extracomment>
        <translation>Неделя %1 из 52</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <extracomment>%1 is the day&apos;s number in the month, %2 how many days the month has.</extracomment>
        <translation>День %1 из %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Hour %1 of 24</source>
        <extracomment>%1 is the hour&apos;s number in the day.</extracomment>
        <translation>Час %1 из 24</translation>
    </message>
    <message>
        <source>Your year · %1</source>
        <extracomment>%1 is the user&apos;s age in years, a bare number.</extracomment>
        <translation>Ваш год · %1</translation>
    </message>
    <message>
        <source>Week %1 of your year · Happy birthday!</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday.</extracomment>
        <translation>Неделя %1 вашего года · С днём рождения!</translation>
    </message>
    <message numerus="yes">
        <source>Week %1 of your year · %n days to your birthday</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday; %n the days until the next one.</extracomment>
        <translation>
            <numerusform>Неделя %1 вашего года · до дня рождения %n день</numerusform>
            <numerusform>Неделя %1 вашего года · до дня рождения %n дня</numerusform>
            <numerusform>Неделя %1 вашего года · до дня рождения %n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsWidget</name>
    <message>
        <source>Open Downloads</source>
        <translation>Открыть загрузки</translation>
    </message>
    <message>
        <source>No downloads</source>
        <translation>Нет загрузок</translation>
    </message>
</context>
<context>
    <name>DrinkLog</name>
    <message>
        <source>Beer</source>
        <translation>Пиво</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Вино</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Крепкое</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Коктейль</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Сегодня: %1</translation>
    </message>
    <message>
        <source>%1 of %2 this week</source>
        <extracomment>%1 is the number of drinks this week, %2 the weekly limit.</extracomment>
        <translation>За неделю: %1 из %2</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>За неделю: %1</translation>
    </message>
    <message>
        <source>Weekly limit: none</source>
        <translation>Лимит на неделю: нет</translation>
    </message>
    <message>
        <source>Weekly limit: %1</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Лимит на неделю: %1</translation>
    </message>
    <message>
        <source>Log a drink (%1)</source>
        <extracomment>%1 is a kind of drink, such as “Beer”.</extracomment>
        <translation>Записать напиток (%1)</translation>
    </message>
</context>
<context>
    <name>DrinksPanel</name>
    <message>
        <source>Drinks</source>
        <translation>Напитки</translation>
    </message>
    <message>
        <source>One drink is a beer, a glass of wine, a shot or a cocktail. Your log stays on this computer.</source>
        <translation>Один напиток — это пиво, бокал вина, рюмка или коктейль. Журнал остаётся на этом компьютере.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>DrinksWidget</name>
    <message>
        <source>Remove Last Drink</source>
        <translation>Удалить последний напиток</translation>
    </message>
    <message>
        <source>Drinks you log today and this week · click for the week and your limit</source>
        <translation>Напитки за сегодня и за неделю · нажмите, чтобы увидеть неделю и лимит</translation>
    </message>
</context>
<context>
    <name>EditableTile</name>
    <message>
        <source>Drag to move it</source>
        <translation>Перетащите, чтобы переместить</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Убрать с панели</translation>
    </message>
</context>
<context>
    <name>EmojiEditor</name>
    <message>
        <source>Favorite Emoji</source>
        <translation>Избранные эмодзи</translation>
    </message>
    <message>
        <source>Type or paste emoji</source>
        <translation>Введите или вставьте эмодзи</translation>
    </message>
    <message>
        <source>The first 9 appear in the widget. Click one there to copy it.</source>
        <translation>Первые 9 показываются в виджете. Нажмите на эмодзи там, чтобы скопировать его.</translation>
    </message>
    <message>
        <source>Character Map…</source>
        <translation>Таблица символов…</translation>
    </message>
</context>
<context>
    <name>EmojiWidget</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is an emoji character.</extracomment>
        <translation>Копировать %1</translation>
    </message>
    <message>
        <source>Edit your favorite emoji</source>
        <translation>Изменить избранные эмодзи</translation>
    </message>
</context>
<context>
    <name>EventKitService</name>
    <message>
        <source>No calendar found</source>
        <extracomment>Neither the calendar server nor a calendar folder was found.</extracomment>
        <translation>Календарь не найден</translation>
    </message>
    <message>
        <source>Calendar can&apos;t be read</source>
        <extracomment>The calendar server refused, or the calendar folder is unreadable.</extracomment>
        <translation>Не удаётся прочитать календарь</translation>
    </message>
    <message>
        <source>Click to look again</source>
        <extracomment>A click searches for the calendar server and the calendar folder again.</extracomment>
        <translation>Нажмите, чтобы поискать снова</translation>
    </message>
    <message>
        <source>Click to open your calendar app</source>
        <extracomment>A click opens the desktop&apos;s default calendar program, where calendars are set up.</extracomment>
        <translation>Нажмите, чтобы открыть приложение календаря</translation>
    </message>
</context>
<context>
    <name>FileIconButton</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Убрать с полки</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Type at least 2 letters.</source>
        <translation>Введите не менее 2 букв.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>No files found.</source>
        <translation>Файлы не найдены.</translation>
    </message>
</context>
<context>
    <name>FileSearchPanel</name>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Click to open · Ctrl+click to show in its folder</source>
        <translation>Нажмите, чтобы открыть · Ctrl+щелчок — показать в папке</translation>
    </message>
</context>
<context>
    <name>FileSearchWidget</name>
    <message>
        <source>Find files…</source>
        <translation>Найти файлы…</translation>
    </message>
    <message>
        <source>Find files by name in your home folder</source>
        <translation>Поиск файлов по имени в домашней папке</translation>
    </message>
</context>
<context>
    <name>FileShelfWidget</name>
    <message>
        <source>Clear Shelf</source>
        <translation>Очистить полку</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Полка файлов</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Перетащите файлы сюда</translation>
    </message>
    <message>
        <source>Drop files to keep them handy · drag them out to use them</source>
        <translation>Перетащите файлы, чтобы держать их под рукой · вытащите, чтобы использовать</translation>
    </message>
</context>
<context>
    <name>FocusDurationView</name>
    <message>
        <source>Focus length</source>
        <translation>Длительность фокуса</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Do Not Disturb turns on while the timer runs</source>
        <translation>Пока идёт таймер, включён режим «Не беспокоить»</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Начать фокус</translation>
    </message>
</context>
<context>
    <name>FocusTimerModel</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Своё…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
</context>
<context>
    <name>FocusTimerWidget</name>
    <message>
        <source>Start or pause</source>
        <translation>Старт или пауза</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Задать время</translation>
    </message>
    <message>
        <source>Choose how long to focus</source>
        <translation>Выберите длительность фокуса</translation>
    </message>
</context>
<context>
    <name>FreeformHandles</name>
    <message>
        <source>Drag to move · drag an edge or corner to resize</source>
        <translation>Перетащите, чтобы переместить · тяните за край или угол, чтобы изменить размер</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Launch Tamsel at login</source>
        <translation>Запускать Tamsel при входе в систему</translation>
    </message>
    <message>
        <source>Tamsel starts in the tray and shows the bar when you sign in.</source>
        <translation>Tamsel запускается в системном лотке и показывает панель при входе в систему.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Значок в системном лотке</translation>
    </message>
    <message>
        <source>When it&apos;s hidden, right-click the bar to open Settings.</source>
        <translation>Если он скрыт, откройте настройки правым щелчком по панели.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System Default follows the language set for your desktop in its settings (Region &amp; Language).</source>
        <translation>«Как в системе» — язык, выбранный в настройках вашей среды рабочего стола (Регион и язык).</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>When you set the dock to hide automatically in your desktop&apos;s settings, the bar moves to the bottom edge; when you turn that off, it goes back where it was.</source>
        <translation>Если в настройках среды включено автоскрытие дока, панель переходит к нижнему краю; если выключить его, она вернётся на прежнее место.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Drag the bar to any screen.</source>
        <translation>Перетащите панель на любой экран.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Основной дисплей</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Скрывать автоматически</translation>
    </message>
    <message>
        <source>The bar appears when the mouse touches its screen edge.</source>
        <translation>Панель появляется, когда указатель касается края экрана.</translation>
    </message>
    <message>
        <source>Automatic width</source>
        <translation>Автоматическая ширина</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Ширина панели</translation>
    </message>
    <message>
        <source>Restart Tamsel to change the language?</source>
        <translation>Перезапустить Tamsel для смены языка?</translation>
    </message>
    <message>
        <source>Tamsel switches to the new language the next time it opens.</source>
        <translation>Tamsel перейдёт на новый язык при следующем запуске.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Through the desktop&apos;s shortcuts portal</source>
        <translation>Через портал комбинаций клавиш рабочего окружения</translation>
    </message>
    <message>
        <source>Through X11 key grabs</source>
        <translation>Через перехват клавиш X11</translation>
    </message>
    <message>
        <source>This desktop lets no program set global keys. In its own keyboard shortcut settings, bind keys to the commands tamsel --toggle-bar, tamsel --show-quick-send and tamsel --show-ask.</source>
        <translation>Это рабочее окружение не позволяет программам назначать глобальные клавиши. В его собственных настройках комбинаций клавиш назначьте клавиши командам tamsel --toggle-bar, tamsel --show-quick-send и tamsel --show-ask.</translation>
    </message>
    <message>
        <source>Take the dock&apos;s place when it hides</source>
        <translation>Занимать место дока, когда он скрыт</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcut dialog was cancelled or refused, so the keys are not set. Turn Keyboard shortcuts off and on to be asked again.</source>
        <translation>Диалог комбинаций клавиш рабочего окружения был отменён или отклонён, поэтому клавиши не назначены. Выключите и снова включите «Комбинации клавиш», чтобы запрос появился снова.</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcuts portal did not set the keys. Turn Keyboard shortcuts off and on to try again.</source>
        <translation>Портал комбинаций клавиш рабочего окружения не назначил клавиши. Выключите и снова включите «Комбинации клавиш», чтобы попробовать ещё раз.</translation>
    </message>
    <message>
        <source>Alt+Super+L shows or hides the bar · Alt+Super+M opens a quick message · Alt+Super+I opens Ask</source>
        <translation>Alt+Super+L — показать или скрыть панель · Alt+Super+M — быстрое сообщение · Alt+Super+I — «Спросить»</translation>
    </message>
</context>
<context>
    <name>HabitsEditor</name>
    <message>
        <source>Habits</source>
        <translation>Привычки</translation>
    </message>
    <message>
        <source>New habit, e.g. Read 20 minutes</source>
        <translation>Новая привычка, например «Читать 20 минут»</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>The first 3 appear in the widget, with the last 7 days. Click today&apos;s dot when you&apos;ve done it.</source>
        <translation>Первые 3 показываются в виджете за последние 7 дней. Нажмите на сегодняшнюю точку, когда выполните.</translation>
    </message>
</context>
<context>
    <name>HabitsModel</name>
    <message>
        <source>Read 20 minutes</source>
        <translation>Читать 20 минут</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Прогулка</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Растяжка</translation>
    </message>
    <message>
        <source>Today — click to mark done</source>
        <translation>Сегодня — нажмите, чтобы отметить</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsWidget</name>
    <message>
        <source>Edit Habits…</source>
        <translation>Изменить привычки…</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Привычки</translation>
    </message>
    <message>
        <source>Add a habit</source>
        <translation>Добавьте привычку</translation>
    </message>
</context>
<context>
    <name>Headphones</name>
    <message>
        <source>Disconnecting…</source>
        <translation>Отключение…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>No headphones paired</source>
        <translation>Нет сопряжённых наушников</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
</context>
<context>
    <name>HintTile</name>
    <message>
        <source>Right-click → Settings to add widgets</source>
        <translation>Правый щелчок → Настройки, чтобы добавить виджеты</translation>
    </message>
</context>
<context>
    <name>HolidayPanel</name>
    <message>
        <source>Public holidays · %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Праздники · %1</translation>
    </message>
    <message>
        <source>Holidays from Nager.Date, for the region set in your system&apos;s language and region settings.</source>
        <translation>Праздники из Nager.Date для региона, указанного в настройках языка и региона вашей системы.</translation>
    </message>
</context>
<context>
    <name>HolidayService</name>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message numerus="yes">
        <source>In %n days · %1</source>
        <extracomment>%1 is the holiday&apos;s date, such as “Mon 6 May”; %n the days until it.</extracomment>
        <translation>
            <numerusform>Через %n день · %1</numerusform>
            <numerusform>Через %n дня · %1</numerusform>
            <numerusform>Через %n дней · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No holidays listed: %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Праздников нет: %1</translation>
    </message>
</context>
<context>
    <name>HolidayWidget</name>
    <message>
        <source>The next public holiday where you live · click for the next ones</source>
        <translation>Ближайший праздник там, где вы живёте · нажмите, чтобы увидеть следующие</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <source>Show or hide the bar</source>
        <translation>Показать или скрыть панель</translation>
    </message>
    <message>
        <source>Quick message</source>
        <translation>Быстрое сообщение</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Спросить</translation>
    </message>
</context>
<context>
    <name>IPAddressPanel</name>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Внешний IP</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Локальный IP</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>IPAddressWidget</name>
    <message>
        <source>Your public IP and the country the internet sees · click for details</source>
        <translation>Ваш внешний IP и страна, видимая в интернете · нажмите для подробностей</translation>
    </message>
</context>
<context>
    <name>InfoRow</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>JoinButton</name>
    <message>
        <source>Join</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Keep Awake: off</source>
        <translation>Не спать: выкл.</translation>
    </message>
    <message>
        <source>Awake until you stop it</source>
        <translation>Не спать, пока не остановите</translation>
    </message>
    <message>
        <source>Awake until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Не спать до %1</translation>
    </message>
</context>
<context>
    <name>KeepAwakeWidget</name>
    <message>
        <source>Keep the display from sleeping for a while</source>
        <translation>Не давать экрану засыпать какое-то время</translation>
    </message>
    <message>
        <source>30m</source>
        <extracomment>A button: 30 minutes, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>1h</source>
        <extracomment>A button: 1 hour, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>1 ч</translation>
    </message>
    <message>
        <source>2h</source>
        <extracomment>A button: 2 hours, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>2 ч</translation>
    </message>
</context>
<context>
    <name>KeySetup</name>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
</context>
<context>
    <name>KeySetupModel</name>
    <message>
        <source>Connect Parcel</source>
        <translation>Подключить Parcel</translation>
    </message>
    <message>
        <source>Connect 17TRACK</source>
        <translation>Подключить 17TRACK</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Ключ API Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Ключ API 17TRACK</translation>
    </message>
    <message>
        <source>Get your key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Получите ключ на %1</translation>
    </message>
    <message>
        <source>Get a free key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Бесплатный ключ — на %1</translation>
    </message>
    <message>
        <source>Needs Parcel Premium. The key stays in your keyring and is sent only to Parcel.</source>
        <translation>Нужен Parcel Premium. Ключ хранится в связке ключей и отправляется только в Parcel.</translation>
    </message>
    <message>
        <source>Sign up at %1, then copy the key from Settings → Security → Access Key. The key stays in your keyring and is sent only to 17TRACK.</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Зарегистрируйтесь на %1 и скопируйте ключ в разделе Settings → Security → Access Key. Ключ хранится в связке ключей и отправляется только в 17TRACK.</translation>
    </message>
</context>
<context>
    <name>LocalAILogs</name>
    <message>
        <source>Claude Code · session</source>
        <translation>Claude Code · сессия</translation>
    </message>
    <message numerus="yes">
        <source>%n replies · resets %1 · %2 today</source>
        <extracomment>%1 is the time the session&apos;s limit resets, %2 a number of tokens, such as “1.2M tok”.</extracomment>
        <translation>
            <numerusform>%n ответ · сброс %1 · сегодня %2</numerusform>
            <numerusform>%n ответа · сброс %1 · сегодня %2</numerusform>
            <numerusform>%n ответов · сброс %1 · сегодня %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>No session in progress · %1 tokens today</source>
        <extracomment>%1 is a number of tokens, such as “1.2M”.</extracomment>
        <translation>Нет активной сессии · сегодня токенов: %1</translation>
    </message>
    <message>
        <source>resets %1</source>
        <extracomment>%1 is when the limit resets: a time to come, such as “in 2h 5m” or “Mon 14:00”.</extracomment>
        <translation>сброс %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>сброшено</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>через %1 мин</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>через %1 ч %2 мин</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>лимит</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>неделя</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>%1 is a number of hours, the length of a usage-limit window, as in “Codex · 5h”.</extracomment>
        <translation>%1 ч</translation>
    </message>
</context>
<context>
    <name>LocalConversation</name>
    <message>
        <source>The model server on this computer can&apos;t be reached.</source>
        <translation>Сервер модели на этом компьютере недоступен.</translation>
    </message>
    <message>
        <source>The model server&apos;s answer can&apos;t be read.</source>
        <translation>Не удаётся прочитать ответ сервера модели.</translation>
    </message>
    <message>
        <source>The model server stopped answering.</source>
        <translation>Сервер модели перестал отвечать.</translation>
    </message>
    <message>
        <source>The model server answered with status %1.</source>
        <extracomment>%1 is an HTTP status number, such as 500.</extracomment>
        <translation>Сервер модели ответил с кодом %1.</translation>
    </message>
</context>
<context>
    <name>MailCounter</name>
    <message>
        <source>Inbox zero</source>
        <translation>Входящие пусты</translation>
    </message>
    <message>
        <source>Counting…</source>
        <extracomment>The mail tile while it asks the mail program for its unread count.</extracomment>
        <translation>Подсчёт…</translation>
    </message>
    <message>
        <source>%1 is closed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 закрыт</translation>
    </message>
    <message>
        <source>%1 is open</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 открыт</translation>
    </message>
    <message>
        <source>No mailbox found</source>
        <translation>Почтовый ящик не найден</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 не установлен</translation>
    </message>
    <message>
        <source>Can&apos;t count mail</source>
        <translation>Не удаётся посчитать письма</translation>
    </message>
    <message numerus="yes">
        <source>%1 unread</source>
        <extracomment>%1 is the number of unread messages</extracomment>
        <translation>
            <numerusform>%1 непрочитанное</numerusform>
            <numerusform>%1 непрочитанных</numerusform>
            <numerusform>%1 непрочитанных</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail program is closed</source>
        <translation>Почтовый клиент закрыт</translation>
    </message>
    <message>
        <source>The mail program is open</source>
        <translation>Почтовый клиент открыт</translation>
    </message>
    <message>
        <source>No mail program is installed</source>
        <translation>Почтовый клиент не установлен</translation>
    </message>
    <message>
        <source>Unread messages can&apos;t be counted</source>
        <extracomment>Below &quot;Evolution is open&quot;: the program runs, but its unread messages can&apos;t be counted.</extracomment>
        <translation>Не удаётся подсчитать непрочитанные</translation>
    </message>
</context>
<context>
    <name>MailWidget</name>
    <message>
        <source>Mail</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Unread messages in your mail program&apos;s inbox. Click to open it.</source>
        <translation>Непрочитанные письма во входящих вашего почтового клиента. Нажмите, чтобы открыть его.</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <source>No data yet.</source>
        <translation>Данных пока нет.</translation>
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
        <translation>Акции</translation>
    </message>
    <message>
        <source>Finnhub API key</source>
        <translation>Ключ API Finnhub</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Крипто</translation>
    </message>
    <message>
        <source>CoinGecko demo key (optional)</source>
        <translation>Демо-ключ CoinGecko (необязательно)</translation>
    </message>
    <message>
        <source>Only used for the market-cap ranking; a free CoinGecko demo key raises its rate limit.</source>
        <translation>Используется только для рейтинга по капитализации; бесплатный демо-ключ CoinGecko повышает лимит запросов.</translation>
    </message>
    <message>
        <source>Prices are for information only and are not investment advice.</source>
        <translation>Цены приводятся только для информации и не являются инвестиционной рекомендацией.</translation>
    </message>
    <message>
        <source>Stocks use your own free key, saved in your keyring.</source>
        <translation>Для акций нужен ваш бесплатный ключ, он хранится в вашей связке ключей.</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Топ-5 криптовалют</translation>
    </message>
</context>
<context>
    <name>MarketsSettingsModel</name>
    <message>
        <source>Get one at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Получить на %1</translation>
    </message>
</context>
<context>
    <name>MeetingLink</name>
    <message>
        <source>Join the meeting</source>
        <translation>Подключиться к встрече</translation>
    </message>
    <message>
        <source>Join on %1</source>
        <extracomment>%1 is the name of a video-meeting service, such as Zoom or Teams.</extracomment>
        <translation>Подключиться через %1</translation>
    </message>
</context>
<context>
    <name>MeetingReminders</name>
    <message>
        <source>Upcoming event</source>
        <translation>Предстоящее событие</translation>
    </message>
    <message>
        <source>Starts at %1 · Join on %2</source>
        <extracomment>%1 is the event&apos;s start time, %2 the name of a video-meeting service such as Zoom.</extracomment>
        <translation>Начало в %1 · подключиться через %2</translation>
    </message>
    <message>
        <source>Starts at %1</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Начало в %1</translation>
    </message>
    <message>
        <source>Starts at %1 · Join the meeting</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Начало в %1 · подключиться к встрече</translation>
    </message>
</context>
<context>
    <name>MicMuteWidget</name>
    <message>
        <source>No sound server is running</source>
        <translation>Звуковой сервер не запущен</translation>
    </message>
    <message>
        <source>Unmute the microphone</source>
        <translation>Включить микрофон</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Выключить микрофон</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Выключен</translation>
    </message>
    <message>
        <source>On · %1%</source>
        <extracomment>%1 is the microphone&apos;s volume in percent.</extracomment>
        <translation>Вкл. · %1%</translation>
    </message>
</context>
<context>
    <name>MirroringModel</name>
    <message>
        <source>No display by cable</source>
        <translation>Нет дисплея</translation>
    </message>
    <message>
        <source>1 display</source>
        <translation>1 дисплей</translation>
    </message>
    <message numerus="yes">
        <source>%n displays</source>
        <translation>
            <numerusform>%n дисплей</numerusform>
            <numerusform>%n дисплея</numerusform>
            <numerusform>%n дисплеев</numerusform>
        </translation>
    </message>
    <message>
        <source>Mirroring · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Дублирование · %1</translation>
    </message>
    <message>
        <source>Extended · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Расширение · %1</translation>
    </message>
    <message>
        <source>Can&apos;t switch: this desktop offers no display configuration service</source>
        <translation>Переключение невозможно: этот рабочий стол не предоставляет службу настройки дисплеев</translation>
    </message>
    <message>
        <source>Can&apos;t mirror: the displays share no resolution</source>
        <translation>Дублирование невозможно: у дисплеев нет общего разрешения</translation>
    </message>
    <message>
        <source>The display configuration service did not answer</source>
        <translation>Служба настройки дисплеев не ответила</translation>
    </message>
    <message>
        <source>The display configuration service refused the change</source>
        <translation>Служба настройки дисплеев отклонила изменение</translation>
    </message>
</context>
<context>
    <name>MirroringWidget</name>
    <message>
        <source>Screen Mirroring</source>
        <translation>Дублирование экрана</translation>
    </message>
    <message>
        <source>Extend the desktop again</source>
        <translation>Снова расширить рабочий стол</translation>
    </message>
    <message>
        <source>Mirror this screen on the connected display</source>
        <translation>Дублировать этот экран на подключённом дисплее</translation>
    </message>
    <message>
        <source>Mirror to a wireless display (Wi-Fi) in the display settings</source>
        <translation>Дублирование на беспроводной дисплей (Wi-Fi) — в настройках дисплеев</translation>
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
        <translation>Новолуние</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Растущий серп</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Первая четверть</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Растущая луна</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Полнолуние</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Убывающая луна</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Последняя четверть</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Убывающий серп</translation>
    </message>
</context>
<context>
    <name>MoonPhaseModel</name>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Освещено %1%</translation>
    </message>
</context>
<context>
    <name>MoveGrip</name>
    <message>
        <source>Drag to move Tamsel</source>
        <translation>Перетащите, чтобы переместить Tamsel</translation>
    </message>
</context>
<context>
    <name>NetworkInfoService</name>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>With a VPN on, you see the VPN&apos;s address and country.</source>
        <translation>При включённом VPN показываются адрес и страна VPN.</translation>
    </message>
    <message>
        <source>Your address comes from the trace page at %1/cdn-cgi/trace.</source>
        <extracomment>%1 is a web server&apos;s host name; the whole is its web address.</extracomment>
        <translation>Адрес берётся со страницы трассировки %1/cdn-cgi/trace.</translation>
    </message>
    <message>
        <source>Your address comes from Cloudflare&apos;s trace page at www.cloudflare.com/cdn-cgi/trace.</source>
        <translation>Адрес берётся со страницы трассировки Cloudflare www.cloudflare.com/cdn-cgi/trace.</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network speed (all interfaces)</source>
        <translation>Скорость сети (все интерфейсы)</translation>
    </message>
</context>
<context>
    <name>NextMeetingModel</name>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes: the time until the meeting.</extracomment>
        <translation>через %1 ч %2 мин</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes: the time until the meeting.</extracomment>
        <translation>через %1 мин</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>now</source>
        <translation>сейчас</translation>
    </message>
</context>
<context>
    <name>NextMeetingWidget</name>
    <message>
        <source>Next Meeting</source>
        <translation>Следующая встреча</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Сегодня встреч больше нет</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Quick Note</source>
        <translation>Быстрая заметка</translation>
    </message>
</context>
<context>
    <name>NotificationsSettings</name>
    <message>
        <source>Meetings</source>
        <translation>Встречи</translation>
    </message>
    <message>
        <source>Remind me 5 minutes before, with a Join button</source>
        <translation>Напоминать за 5 минут с кнопкой «Подключиться»</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Пить воду</translation>
    </message>
    <message>
        <source>Remind me to drink</source>
        <translation>Напоминать пить воду</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Каждую %n минуту</numerusform>
            <numerusform>Каждые %n минуты</numerusform>
            <numerusform>Каждые %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n glasses</source>
        <translation>
            <numerusform>Цель на день: %n стакан</numerusform>
            <numerusform>Цель на день: %n стакана</numerusform>
            <numerusform>Цель на день: %n стаканов</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.</source>
        <translation>Напоминания приходят с 9:00 до 21:00, пока виджет «Пить воду» находится на панели, и прекращаются, когда цель достигнута.</translation>
    </message>
    <message>
        <source>Remind me to charge my devices before trips</source>
        <translation>Напоминать зарядить устройства перед поездками</translation>
    </message>
    <message>
        <source>Warn when below %1%</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Предупреждать ниже %1%</translation>
    </message>
    <message>
        <source>Remind me %1 before I need to leave</source>
        <extracomment>%1 is a duration, such as “30 min” or “1 hour”.</extracomment>
        <translation>Напоминать за %1 до выхода</translation>
    </message>
    <message>
        <source>For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.</source>
        <translation>Для событий с адресом Tamsel рассчитывает, когда нужно выходить, отводя 30 минут на дорогу, и подсказывает, какие устройства зарядить. Использует ваши календари.</translation>
    </message>
    <message>
        <source>Send Test Alert</source>
        <translation>Отправить тестовое оповещение</translation>
    </message>
    <message>
        <source>iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.</source>
        <translation>Заряд iPhone, iPad и Apple Watch считывается по Wi-Fi с iPhone, которому доверяет этот компьютер, а наушников и других аксессуаров — по Bluetooth. Включите виджет «Аккумуляторы устройств» и нажмите на него, чтобы увидеть шаги настройки.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Аккумуляторы устройств</translation>
    </message>
</context>
<context>
    <name>NotificationsSettingsModel</name>
    <message>
        <source>%1 min</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
</context>
<context>
    <name>NowPlayingWidget</name>
    <message>
        <source>Not Playing</source>
        <translation>Ничего не играет</translation>
    </message>
    <message>
        <source>Music player or Spotify</source>
        <translation>Проигрыватель или Spotify</translation>
    </message>
</context>
<context>
    <name>ParcelDelivery</name>
    <message>
        <source>Delivered</source>
        <translation>Доставлено</translation>
    </message>
    <message>
        <source>No recent updates</source>
        <translation>Нет новых данных</translation>
    </message>
    <message>
        <source>In transit</source>
        <translation>В пути</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Можно забрать</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Передано курьеру</translation>
    </message>
    <message>
        <source>Not found yet</source>
        <translation>Пока не найдено</translation>
    </message>
    <message>
        <source>Delivery attempt failed</source>
        <translation>Неудачная попытка доставки</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Требует внимания</translation>
    </message>
    <message>
        <source>Label created</source>
        <translation>Этикетка создана</translation>
    </message>
    <message>
        <source>today</source>
        <translation>сегодня</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>завтра</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, such as “Mon 6 May”.
----------
%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>ожидается %1</translation>
    </message>
</context>
<context>
    <name>ParcelForm</name>
    <message>
        <source>Adding…</source>
        <translation>Добавление…</translation>
    </message>
    <message>
        <source>Tracking number</source>
        <translation>Трек-номер</translation>
    </message>
    <message>
        <source>What is it? e.g. New headphones</source>
        <translation>Что это? Например, новые наушники</translation>
    </message>
</context>
<context>
    <name>ParcelService</name>
    <message>
        <source>Parcel is unreachable</source>
        <translation>Parcel недоступен</translation>
    </message>
    <message>
        <source>Check your Parcel API key</source>
        <translation>Проверьте ключ API Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Нет активных отправлений</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Доставлено</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1: доставлено.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Можно забрать</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1: ожидает получения.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Передано курьеру</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1: прибудет сегодня.</translation>
    </message>
    <message>
        <source>Add your Parcel API key first.</source>
        <translation>Сначала добавьте ключ API Parcel.</translation>
    </message>
    <message>
        <source>Parcel is unreachable.</source>
        <translation>Parcel недоступен.</translation>
    </message>
    <message>
        <source>Parcel didn&apos;t accept it.</source>
        <translation>Parcel не принял отправление.</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>Not available yet</source>
        <translation>Пока недоступно</translation>
    </message>
</context>
<context>
    <name>PlacementDetail</name>
    <message>
        <source>Sits just above the desktop&apos;s dock.</source>
        <translation>Прямо над доком рабочего стола.</translation>
    </message>
    <message>
        <source>Just below the top panel at the top of the screen.</source>
        <translation>Прямо под верхней панелью у верхнего края экрана.</translation>
    </message>
    <message>
        <source>Along the left edge; widgets arrange themselves in columns.</source>
        <translation>Вдоль левого края; виджеты выстраиваются в столбцы.</translation>
    </message>
    <message>
        <source>Along the right edge; widgets arrange themselves in columns.</source>
        <translation>Вдоль правого края; виджеты выстраиваются в столбцы.</translation>
    </message>
    <message>
        <source>Floats freely — drag it anywhere by its grip.</source>
        <translation>Свободно плавает — перетаскивайте за ручку куда угодно.</translation>
    </message>
    <message>
        <source>Floats freely, and you resize it by dragging its edges.</source>
        <translation>Свободно плавает; размер меняется перетаскиванием краёв.</translation>
    </message>
    <message>
        <source>Takes the dock&apos;s place at the bottom edge — set the dock to hide automatically.</source>
        <translation>Занимает место дока у нижнего края — включите автоскрытие дока.</translation>
    </message>
    <message>
        <source>Bottom of screen</source>
        <translation>Низ экрана</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Нижний край</translation>
    </message>
    <message>
        <source>Sits at the bottom of the screen, above any panel there.</source>
        <translation>Внизу экрана, над панелью, если она там есть.</translation>
    </message>
    <message>
        <source>Sits on the screen&apos;s very bottom edge, covering any panel there.</source>
        <translation>У самого нижнего края экрана, поверх панели, если она там есть.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Default</source>
        <translation>Основной</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <extracomment>%1 is a number: the new profile&apos;s place in the list.</extracomment>
        <translation>Профиль %1</translation>
    </message>
</context>
<context>
    <name>ProfilesSettings</name>
    <message>
        <source>Each profile remembers its widgets, their order, and the bar&apos;s position, style and size. Changes are saved into the active profile when you switch. Switch quickly from the tray icon.</source>
        <translation>Каждый профиль запоминает свои виджеты, их порядок, а также расположение, стиль и размер панели. При переключении изменения сохраняются в активном профиле. Быстро переключаться можно через значок в системном лотке.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Новый профиль</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Change color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Удалить проект</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Remove step</source>
        <translation>Удалить шаг</translation>
    </message>
    <message>
        <source>Next step…</source>
        <translation>Следующий шаг…</translation>
    </message>
</context>
<context>
    <name>ProjectRules</name>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>%1 is how many steps are done, %2 how many there are, %3 the percentage done.</extracomment>
        <translation>%1 из %2 · %3</translation>
    </message>
</context>
<context>
    <name>ProjectsEditor</name>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add what you&apos;re working on and its steps. Each step you check off moves the project forward; without steps, use the slider.</source>
        <translation>Добавьте, над чем работаете, и шаги. Каждый отмеченный шаг продвигает проект; без шагов используйте ползунок.</translation>
    </message>
</context>
<context>
    <name>ProjectsEditorModel</name>
    <message>
        <source>Add a step…</source>
        <translation>Добавить шаг…</translation>
    </message>
    <message>
        <source>Add another step…</source>
        <translation>Добавить ещё шаг…</translation>
    </message>
</context>
<context>
    <name>ProjectsTile</name>
    <message>
        <source>No next step</source>
        <translation>Нет следующего шага</translation>
    </message>
    <message>
        <source>Add a project</source>
        <translation>Добавьте проект</translation>
    </message>
    <message>
        <source>All projects done</source>
        <translation>Все проекты завершены</translation>
    </message>
</context>
<context>
    <name>ProjectsWidget</name>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Your projects — click to update progress and next steps</source>
        <translation>Ваши проекты — нажмите, чтобы обновить прогресс и следующие шаги</translation>
    </message>
</context>
<context>
    <name>QRCodePanel</name>
    <message>
        <source>Copy a link or some text, or type it below.</source>
        <translation>Скопируйте ссылку или текст либо введите их ниже.</translation>
    </message>
    <message>
        <source>Link or text</source>
        <translation>Ссылка или текст</translation>
    </message>
</context>
<context>
    <name>QRCodeWidget</name>
    <message>
        <source>QR Code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Из буфера обмена</translation>
    </message>
    <message>
        <source>Turn the copied link or text into a QR code to scan with your phone</source>
        <translation>Превратить скопированную ссылку или текст в QR-код для сканирования телефоном</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Write a note</source>
        <translation>Напишите заметку</translation>
    </message>
</context>
<context>
    <name>QuickNoteWidget</name>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>A quick note, saved automatically</source>
        <translation>Быстрая заметка, сохраняется автоматически</translation>
    </message>
</context>
<context>
    <name>QuickSendModel</name>
    <message>
        <source>Couldn&apos;t send. Check that a mail app is set up to open email links.</source>
        <translation>Не удалось отправить. Проверьте, что почтовый клиент настроен открывать ссылки на эл. почту.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send. Check that an app for text messages (sms: links) is installed, and that the recipient is a phone number.</source>
        <translation>Не удалось отправить. Проверьте, что установлено приложение для SMS (ссылки sms:) и что получатель — номер телефона.</translation>
    </message>
    <message>
        <source>Handed to your mail app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Передано в почтовый клиент: отправьте письмо оттуда. Получатель: %1</translation>
    </message>
    <message>
        <source>Handed to your phone app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Передано в приложение телефона: отправьте сообщение оттуда. Получатель: %1</translation>
    </message>
</context>
<context>
    <name>QuickSendView</name>
    <message>
        <source>Quick</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>To: name, phone number or email</source>
        <translation>Кому: имя, номер телефона или эл. почта</translation>
    </message>
    <message>
        <source>Add people to your desktop&apos;s address book (Contacts) to get suggestions.</source>
        <translation>Добавьте людей в адресную книгу вашей среды (Контакты), чтобы получать подсказки.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>QuickSendWidget</name>
    <message>
        <source>Quick</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Message or email</source>
        <translation>Сообщение или письмо</translation>
    </message>
    <message>
        <source>Send a quick message or email</source>
        <translation>Быстро отправить сообщение или письмо</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Dark Mode</source>
        <translation>Тёмный режим</translation>
    </message>
    <message>
        <source>Keep Awake — the display won&apos;t sleep</source>
        <translation>Не спать — экран не будет гаснуть</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Скрыть значки рабочего стола</translation>
    </message>
    <message>
        <source>Dark Mode can be switched here on GNOME and KDE Plasma; on this desktop, use its appearance settings</source>
        <translation>Тёмный режим можно переключить здесь в GNOME и KDE Plasma; в этом рабочем окружении используйте его настройки внешнего вида</translation>
    </message>
    <message>
        <source>Desktop icons can be hidden here on Xfce only</source>
        <translation>Скрыть значки рабочего стола здесь можно только в Xfce</translation>
    </message>
</context>
<context>
    <name>RecentPhotosWidget</name>
    <message>
        <source>Recent Photos</source>
        <translation>Недавние фото</translation>
    </message>
    <message>
        <source>No photos yet</source>
        <translation>Пока нет фото</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the photo&apos;s number, %2 how many photos there are.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Your latest photos — click to open the Pictures folder</source>
        <translation>Ваши последние фото — нажмите, чтобы открыть папку «Изображения»</translation>
    </message>
    <message>
        <source>Can&apos;t read Pictures</source>
        <translation>Нет доступа к «Изображениям»</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Show My Photos</source>
        <translation>Показать мои фото</translation>
    </message>
</context>
<context>
    <name>ReminderListView</name>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Nothing left to do.</source>
        <translation>Дел не осталось.</translation>
    </message>
    <message>
        <source>Mark as completed</source>
        <translation>Отметить выполненным</translation>
    </message>
    <message>
        <source>New reminder, press Enter</source>
        <translation>Новое напоминание, нажмите Enter</translation>
    </message>
    <message>
        <source>Open Calendar App</source>
        <translation>Открыть приложение календаря</translation>
    </message>
</context>
<context>
    <name>RemindersModel</name>
    <message>
        <source>All done</source>
        <translation>Всё готово</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
</context>
<context>
    <name>RemindersWidget</name>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Your reminders · click to see and complete them</source>
        <translation>Ваши напоминания · нажмите, чтобы просмотреть и отметить</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>Area</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Capture part of the screen</source>
        <translation>Снимок части экрана</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Capture a window</source>
        <translation>Снимок окна</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Capture the entire screen</source>
        <translation>Снимок всего экрана</translation>
    </message>
</context>
<context>
    <name>SettingEnums</name>
    <message>
        <source>Top of screen</source>
        <translation>Верх экрана</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Левый край</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Правый край</translation>
    </message>
    <message>
        <source>Free — drag it anywhere</source>
        <translation>Свободно — перетаскивание</translation>
    </message>
    <message>
        <source>Free — drag and resize</source>
        <translation>Свободно — перетаскивание и размер</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмный</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Стекло</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Графит</translation>
    </message>
    <message>
        <source>Shrink the bar</source>
        <translation>Уменьшать панель</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Прокручивать</translation>
    </message>
    <message>
        <source>Most traded on %1</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Больше всего торгуется на %1</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Капитализация</translation>
    </message>
    <message>
        <source>Above the dock</source>
        <translation>Над доком</translation>
    </message>
    <message>
        <source>Bottom edge (dock hidden)</source>
        <translation>Нижний край (док скрыт)</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Виджеты</translation>
    </message>
    <message>
        <source>Widget Options</source>
        <translation>Опции виджетов</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Рынки</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Использование ИИ</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Startup, where the bar sits, and keyboard shortcuts.</source>
        <translation>Запуск, расположение панели и комбинации клавиш.</translation>
    </message>
    <message>
        <source>Style, accent color and size of the bar.</source>
        <translation>Стиль, цвет акцента и размер панели.</translation>
    </message>
    <message>
        <source>Click a widget to add it to your bar or remove it.</source>
        <translation>Нажмите на виджет, чтобы добавить его на панель или убрать.</translation>
    </message>
    <message>
        <source>The order of your widgets, and their settings.</source>
        <translation>Порядок виджетов и их настройки.</translation>
    </message>
    <message>
        <source>The apps in the Favorite Apps widget.</source>
        <translation>Приложения в виджете «Избранные приложения».</translation>
    </message>
    <message>
        <source>Different sets of widgets for work, home or travel.</source>
        <translation>Разные наборы виджетов для работы, дома или поездок.</translation>
    </message>
    <message>
        <source>Stocks and crypto data sources.</source>
        <translation>Источники данных об акциях и криптовалютах.</translation>
    </message>
    <message>
        <source>Plan limits and API spending for your AI tools.</source>
        <translation>Лимиты тарифов и расходы на API ваших ИИ-инструментов.</translation>
    </message>
    <message>
        <source>Meeting, water and battery reminders.</source>
        <translation>Напоминания о встречах, воде и зарядке.</translation>
    </message>
    <message>
        <source>Version, help and data sources.</source>
        <translation>Версия, справка и источники данных.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Tamsel Settings</source>
        <translation>Настройки Tamsel</translation>
    </message>
</context>
<context>
    <name>SeventeenTrackService</name>
    <message>
        <source>Delivered</source>
        <translation>Доставлено</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1: доставлено.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Можно забрать</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1: ожидает получения.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Передано курьеру</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1: прибудет сегодня.</translation>
    </message>
    <message>
        <source>Add your 17TRACK key first.</source>
        <translation>Сначала добавьте ключ 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK is unreachable.</source>
        <translation>17TRACK недоступен.</translation>
    </message>
    <message>
        <source>Check your 17TRACK key.</source>
        <translation>Проверьте ключ 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK didn&apos;t accept that number.</source>
        <translation>17TRACK не принял этот номер.</translation>
    </message>
</context>
<context>
    <name>SiteMonitor</name>
    <message>
        <source>%1 is down</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 недоступен</translation>
    </message>
    <message>
        <source>Tamsel couldn&apos;t reach %1. It checks again every 5 minutes.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Tamsel не удалось связаться с %1. Повторная проверка — каждые 5 минут.</translation>
    </message>
    <message>
        <source>%1 is back up</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 снова доступен</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Error %1</source>
        <extracomment>%1 is an HTTP status number, such as 503.</extracomment>
        <translation>Ошибка %1</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Недоступен</translation>
    </message>
    <message numerus="yes">
        <source>%n down</source>
        <translation>
            <numerusform>Недоступен: %n</numerusform>
            <numerusform>Недоступно: %n</numerusform>
            <numerusform>Недоступно: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n up</source>
        <translation>
            <numerusform>Доступны все: %n</numerusform>
            <numerusform>Доступны все: %n</numerusform>
            <numerusform>Доступны все: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <extracomment>%1 is the time of the last check.</extracomment>
        <translation>Проверено %1</translation>
    </message>
</context>
<context>
    <name>SiteStatusPanel</name>
    <message>
        <source>Site Status</source>
        <translation>Состояние сайтов</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address.</source>
        <translation>Это не веб-адрес.</translation>
    </message>
    <message>
        <source>Checked every 5 minutes; you get a notification when a site goes down.</source>
        <translation>Проверка каждые 5 минут; если сайт перестанет отвечать, придёт уведомление.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Проверить</translation>
    </message>
</context>
<context>
    <name>SiteStatusWidget</name>
    <message>
        <source>Site Status</source>
        <translation>Состояние сайтов</translation>
    </message>
    <message>
        <source>Add a site to watch</source>
        <translation>Добавьте сайт для наблюдения</translation>
    </message>
    <message>
        <source>Watches your websites and tells you when one goes down · click to add sites</source>
        <translation>Следит за вашими сайтами и сообщает, если какой-то недоступен · нажмите, чтобы добавить сайты</translation>
    </message>
</context>
<context>
    <name>SourceChooser</name>
    <message>
        <source>How do you want to track deliveries?</source>
        <translation>Как вы хотите отслеживать отправления?</translation>
    </message>
</context>
<context>
    <name>SourceChooserModel</name>
    <message>
        <source>I use Parcel (Premium)</source>
        <translation>Я пользуюсь Parcel (Premium)</translation>
    </message>
    <message>
        <source>Your deliveries from the Parcel app, updated automatically.</source>
        <translation>Ваши отправления из приложения Parcel, обновляются автоматически.</translation>
    </message>
    <message>
        <source>I have a 17TRACK account</source>
        <translation>У меня есть учётная запись 17TRACK</translation>
    </message>
    <message>
        <source>Add tracking numbers here; 17TRACK finds the carrier and updates the status. Free for 200 deliveries.</source>
        <translation>Добавляйте трек-номера здесь; 17TRACK определит перевозчика и обновит статус. Бесплатно для 200 отправлений.</translation>
    </message>
    <message>
        <source>Just my tracking numbers</source>
        <translation>Только мои трек-номера</translation>
    </message>
    <message>
        <source>No account. Keep your tracking numbers here and open each carrier&apos;s tracking page with one click.</source>
        <translation>Без учётной записи. Храните трек-номера здесь и открывайте страницу отслеживания перевозчика одним щелчком.</translation>
    </message>
</context>
<context>
    <name>SpeedWidget</name>
    <message>
        <source>Upload</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Приём</translation>
    </message>
</context>
<context>
    <name>StatChartWidget</name>
    <message>
        <source>Click for full system details</source>
        <translation>Нажмите для полной информации о системе</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
</context>
<context>
    <name>StockSearchPanel</name>
    <message>
        <source>Company or symbol, e.g. Tesla or TSLA</source>
        <translation>Компания или тикер, например Tesla или TSLA</translation>
    </message>
</context>
<context>
    <name>StockSymbolsPicker</name>
    <message>
        <source>Add Stock</source>
        <translation>Добавить акцию</translation>
    </message>
    <message>
        <source>Each Stocks widget shows 4 stocks. You can add up to 4 Stocks widgets, each anywhere on the bar:</source>
        <translation>Каждый виджет «Акции» показывает 4 акции. Можно добавить до 4 виджетов «Акции», каждый в любом месте панели:</translation>
    </message>
</context>
<context>
    <name>StockTilesPreview</name>
    <message>
        <source>Widget %1</source>
        <extracomment>%1 is the widget&apos;s number, 1 to 4.</extracomment>
        <translation>Виджет %1</translation>
    </message>
    <message>
        <source>Add a stock</source>
        <translation>Добавить акцию</translation>
    </message>
</context>
<context>
    <name>StocksPanel</name>
    <message>
        <source>Stocks</source>
        <translation>Акции</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a stock symbol, such as AAPL.</extracomment>
        <translation>Удалить %1</translation>
    </message>
    <message>
        <source>Add a stock: name or symbol</source>
        <translation>Добавить акцию: название или тикер</translation>
    </message>
</context>
<context>
    <name>StocksPanelModel</name>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
</context>
<context>
    <name>StocksService</name>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Add your Finnhub key</source>
        <translation>Добавьте ключ Finnhub</translation>
    </message>
    <message>
        <source>Add symbols</source>
        <translation>Добавьте тикеры</translation>
    </message>
    <message>
        <source>No data — check the key and symbols</source>
        <translation>Нет данных — проверьте ключ и тикеры</translation>
    </message>
    <message>
        <source>Data: Finnhub · US stocks and ETFs on the free plan · 4 stocks per widget</source>
        <translation>Данные: Finnhub · акции и ETF США на бесплатном тарифе · 4 акции на виджет</translation>
    </message>
</context>
<context>
    <name>StocksWidget</name>
    <message>
        <source>Stocks</source>
        <translation>Акции</translation>
    </message>
    <message>
        <source>Click to add or remove stocks</source>
        <translation>Нажмите, чтобы добавить или удалить акции</translation>
    </message>
</context>
<context>
    <name>StocksWidgetModel</name>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
</context>
<context>
    <name>StopwatchWidget</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>StorageModel</name>
    <message>
        <source>%1 free</source>
        <extracomment>%1 is an amount of disk space, such as “120 GB”.</extracomment>
        <translation>Свободно %1</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>%1 is the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>из %1</translation>
    </message>
</context>
<context>
    <name>StorageWidget</name>
    <message>
        <source>Storage unavailable</source>
        <translation>Хранилище недоступно</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Space used on your system disk — click for disk usage</source>
        <translation>Занятое место на системном диске — нажмите для анализа диска</translation>
    </message>
</context>
<context>
    <name>SuggestedAppsView</name>
    <message>
        <source>No suggestions yet — Tamsel learns as you use your computer.</source>
        <translation>Предложений пока нет — Tamsel учится, пока вы работаете за компьютером.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>SunModel</name>
    <message>
        <source>No sunrise or sunset today</source>
        <translation>Сегодня нет восхода или заката</translation>
    </message>
    <message>
        <source>Today, from sunrise to sunset</source>
        <translation>Сегодня, от восхода до заката</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Освещено %1%</translation>
    </message>
    <message>
        <source>Tonight: %1, from sunset to sunrise</source>
        <extracomment>%1 is the moon phase&apos;s name, such as “Waxing Crescent”.</extracomment>
        <translation>Ночью: %1, от заката до восхода</translation>
    </message>
</context>
<context>
    <name>SystemDetailMonitor</name>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>%1 cores · %2 performance + %3 efficiency</source>
        <extracomment>%1 is the number of CPU cores; %2 and %3 the numbers of performance and efficiency cores.</extracomment>
        <translation>Ядер: %1 · %2 производительных + %3 энергоэффективных</translation>
    </message>
    <message numerus="yes">
        <source>%n cores</source>
        <translation>
            <numerusform>%n ядро</numerusform>
            <numerusform>%n ядра</numerusform>
            <numerusform>%n ядер</numerusform>
        </translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критично</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
</context>
<context>
    <name>SystemDetailView</name>
    <message>
        <source>Load %1 · Up %2</source>
        <extracomment>%1 is the load average, a number; %2 the time since start-up, such as “3 days”.</extracomment>
        <translation>Нагрузка %1 · Работает %2</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the memory in use, %2 the total, such as “8 GB”.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Подкачка</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <extracomment>%1 is the free disk space, %2 the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>Свободно %1 из %2</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Аккумулятор</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряжается</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>От аккумулятора</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n цикл</numerusform>
            <numerusform>%n цикла</numerusform>
            <numerusform>%n циклов</numerusform>
        </translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Главные процессы</translation>
    </message>
    <message>
        <source>CPU · Memory</source>
        <translation>ЦП · Память</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Измерение…</translation>
    </message>
    <message>
        <source>Open System Monitor</source>
        <translation>Открыть системный монитор</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>ГП</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Ядро</translation>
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
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>CPU, memory and battery · click for full stats</source>
        <translation>ЦП, память и аккумулятор · нажмите для полной статистики</translation>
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
        <translation>Всё готово</translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>Todos</source>
        <translation>Дела</translation>
    </message>
    <message>
        <source>Add a todo and press Enter</source>
        <translation>Добавьте дело и нажмите Enter</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Убрать выполненные</translation>
    </message>
</context>
<context>
    <name>TodosWidget</name>
    <message>
        <source>Todos</source>
        <translation>Дела</translation>
    </message>
</context>
<context>
    <name>TranslatePanel</name>
    <message>
        <source>Translate needs an offline translation engine (apertium) and a language pair installed.</source>
        <translation>Для перевода нужна установленная офлайн-система перевода (apertium) и языковая пара.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>To</source>
        <translation>На</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <translation>Копировать перевод</translation>
    </message>
</context>
<context>
    <name>TranslatePanelModel</name>
    <message>
        <source>Couldn&apos;t translate: %1</source>
        <extracomment>%1 is the error message of the translation engine, a whole sentence.</extracomment>
        <translation>Не удалось перевести: %1</translation>
    </message>
</context>
<context>
    <name>TranslateWidget</name>
    <message>
        <source>Translate</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Скопированный текст</translation>
    </message>
    <message>
        <source>Translate the copied text on this computer, offline</source>
        <translation>Перевести скопированный текст на этом компьютере без сети</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Show / Hide Tamsel</source>
        <translation>Показать / скрыть Tamsel</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Add Widgets…</source>
        <translation>Добавить виджеты…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Выйти из Tamsel</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Новый профиль из текущей раскладки</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Управление профилями…</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Charge these before you leave</source>
        <translation>Зарядите перед выходом</translation>
    </message>
</context>
<context>
    <name>TripBatteryAlerts</name>
    <message>
        <source>Dinner with friends</source>
        <translation>Ужин с друзьями</translation>
    </message>
    <message>
        <source>Your event</source>
        <translation>Ваше событие</translation>
    </message>
    <message>
        <source>Charge your %1</source>
        <extracomment>%1 is a list of device names, such as “iPhone and AirPods”.</extracomment>
        <translation>Зарядите: %1</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Ужин</translation>
    </message>
    <message>
        <source>Test alert from Tamsel. Battery: %1.</source>
        <extracomment>%1 is a list of devices with their charge, such as “iPhone 42%”.</extracomment>
        <translation>Тестовое оповещение Tamsel. Заряд: %1.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3. Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 a list of devices with their charge.</extracomment>
        <translation>Выходите около %1 на «%2» в %3. Заряд: %4.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3 (about %4 min away). Battery: %5.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 the travel time in minutes, %5 a list of devices with their charge.</extracomment>
        <translation>Выходите около %1 на «%2» в %3 (ехать около %4 мин). Заряд: %5.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>сейчас</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 in %2 · leave %3</source>
        <extracomment>%1 is the event&apos;s title, %2 the time until it starts, such as “2 h”, %3 the time to leave.</extracomment>
        <translation>%1 через %2 · выход %3</translation>
    </message>
    <message>
        <source>Charge your devices</source>
        <translation>Зарядите устройства</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2. Battery: %3.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 a list of devices with their charge.</extracomment>
        <translation>Выходите около %1 на событие в %2. Заряд: %3.</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2 (about %3 min away). Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 the travel time in minutes, %4 a list of devices with their charge.</extracomment>
        <translation>Выходите около %1 на событие в %2 (примерно %3 мин в пути). Заряд: %4.</translation>
    </message>
</context>
<context>
    <name>UVIndexModel</name>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Умеренный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Очень высокий</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Экстремальный</translation>
    </message>
    <message>
        <source>No UV data</source>
        <translation>Нет данных УФ</translation>
    </message>
    <message>
        <source>UV · %1</source>
        <extracomment>%1 is the UV level&apos;s name, such as “Moderate”.</extracomment>
        <translation>УФ · %1</translation>
    </message>
    <message>
        <source>Peak %1 · %2</source>
        <extracomment>%1 is the day&apos;s highest UV index, a number; %2 the time it is reached.</extracomment>
        <translation>Пик %1 · %2</translation>
    </message>
</context>
<context>
    <name>UVIndexWidget</name>
    <message>
        <source>Clear-sky UV index for your weather city, from MET Norway · sun protection is advised from 3</source>
        <translation>УФ-индекс при ясном небе для вашего города погоды от MET Norway · защита от солнца рекомендуется с 3</translation>
    </message>
</context>
<context>
    <name>UnitCatalogue</name>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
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
        <translation>На этом компьютере не настроен VPN. Добавьте его в настройках сети или установите приложение вашего VPN-провайдера.</translation>
    </message>
    <message>
        <source>Some VPN apps only connect from their own app.</source>
        <translation>Некоторые VPN подключаются только из собственного приложения.</translation>
    </message>
    <message>
        <source>VPN Settings…</source>
        <translation>Настройки VPN…</translation>
    </message>
</context>
<context>
    <name>VPNService</name>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Отключение…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Work VPN</source>
        <translation>Рабочий VPN</translation>
    </message>
    <message>
        <source>No VPN set up</source>
        <translation>VPN не настроен</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
</context>
<context>
    <name>VPNWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Connect or disconnect the VPNs set up on this computer · click for all of them</source>
        <translation>Подключение и отключение VPN этого компьютера · нажмите, чтобы увидеть все</translation>
    </message>
</context>
<context>
    <name>VoiceMemoRecorder</name>
    <message>
        <source>Saved · %1</source>
        <extracomment>%1 is the recording&apos;s length, such as “0:42”.</extracomment>
        <translation>Сохранено · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Не удалось начать запись</translation>
    </message>
    <message>
        <source>No microphone access</source>
        <translation>Нет доступа к микрофону</translation>
    </message>
    <message>
        <source>Click to record</source>
        <translation>Начать запись</translation>
    </message>
</context>
<context>
    <name>VoiceMemoWidget</name>
    <message>
        <source>Record a voice memo</source>
        <translation>Записать голосовую заметку</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Голосовая заметка</translation>
    </message>
    <message>
        <source>Show recordings in the file manager</source>
        <translation>Показать записи в файловом менеджере</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Остановить и сохранить</translation>
    </message>
</context>
<context>
    <name>VolumeMixer</name>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Open Spotify or your music player to set its volume here, separately from the system volume.</source>
        <translation>Откройте Spotify или свой проигрыватель, чтобы настроить здесь его громкость отдельно от системной.</translation>
    </message>
    <message>
        <source>Music app volumes change only that app — a call in Zoom or another app keeps its volume.</source>
        <translation>Громкость музыкального приложения меняется только для него — звонок в Zoom или другом приложении сохраняет свою громкость.</translation>
    </message>
</context>
<context>
    <name>WaterTracker</name>
    <message>
        <source>Time for some water</source>
        <translation>Пора выпить воды</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n glasses</source>
        <extracomment>%1 is how many glasses were drunk today; %n is the daily goal.</extracomment>
        <translation>
            <numerusform>%1 из %n стакана</numerusform>
            <numerusform>%1 из %n стаканов</numerusform>
            <numerusform>%1 из %n стаканов</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal reached today</source>
        <translation>Цель на сегодня достигнута</translation>
    </message>
    <message>
        <source>Next reminder %1</source>
        <extracomment>%1 is the time of the next reminder.</extracomment>
        <translation>Следующее напоминание %1</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Напоминания выключены</translation>
    </message>
    <message>
        <source>Glass %1 of %2 today. Click + on the Drink Water widget when you&apos;ve had it.</source>
        <extracomment>%1 is the glass&apos;s number today, %2 the daily goal in glasses.</extracomment>
        <translation>Стакан %1 из %2 сегодня. Нажмите + в виджете «Пить воду», когда выпьете.</translation>
    </message>
</context>
<context>
    <name>WaterWidget</name>
    <message>
        <source>Remove a Glass</source>
        <translation>Убрать стакан</translation>
    </message>
    <message>
        <source>Start Today Over</source>
        <translation>Начать день заново</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>I drank a glass of water</source>
        <translation>Стакан воды выпит</translation>
    </message>
</context>
<context>
    <name>WeatherCityPicker</name>
    <message>
        <source>Weather city</source>
        <translation>Город для погоды</translation>
    </message>
    <message>
        <source>Choose a city</source>
        <translation>Выберите город</translation>
    </message>
    <message>
        <source>Search for a city</source>
        <translation>Поиск города</translation>
    </message>
</context>
<context>
    <name>WeatherContent</name>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Данные о погоде от MET Norway</translation>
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
        <translation>%1 км/ч</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>%1 wind</source>
        <extracomment>%1 is a compass point, as in “NE wind”.</extracomment>
        <translation>Ветер %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>С</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>СВ</translation>
    </message>
    <message>
        <source>E</source>
        <translation>В</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>ЮВ</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Ю</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>ЮЗ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>З</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>СЗ</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Set a city</source>
        <translation>Укажите город</translation>
    </message>
    <message>
        <source>City not found</source>
        <translation>Город не найден</translation>
    </message>
    <message>
        <source>Weather offline</source>
        <translation>Погода недоступна</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Weather data from MET Norway · click to refresh</source>
        <translation>Данные о погоде от MET Norway · нажмите, чтобы обновить</translation>
    </message>
</context>
<context>
    <name>WebSearchPanel</name>
    <message>
        <source>Search the web</source>
        <translation>Поиск в интернете</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
</context>
<context>
    <name>WebSearchWidget</name>
    <message>
        <source>Search the web…</source>
        <translation>Поиск в интернете…</translation>
    </message>
    <message>
        <source>Search the web in your browser</source>
        <translation>Поиск в интернете в вашем браузере</translation>
    </message>
</context>
<context>
    <name>WeekWidget</name>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>The next 7 days; a dot marks days with events. Click to open your calendar app.</source>
        <translation>Следующие 7 дней; точкой отмечены дни с событиями. Нажмите, чтобы открыть приложение календаря.</translation>
    </message>
</context>
<context>
    <name>WidgetCategory</name>
    <message>
        <source>Clocks</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Продуктивность</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Рынки</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>Tools &amp; Files</source>
        <translation>Инструменты и файлы</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryController</name>
    <message>
        <source>Add Widgets</source>
        <translation>Добавить виджеты</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryGrid</name>
    <message>
        <source>On your bar — click to remove it</source>
        <translation>На панели — нажмите, чтобы убрать</translation>
    </message>
    <message>
        <source>Click to add it to your bar</source>
        <translation>Нажмите, чтобы добавить на панель</translation>
    </message>
    <message>
        <source>No widgets match “%1”.</source>
        <extracomment>%1 is the text typed in the search field.</extracomment>
        <translation>Нет виджетов по запросу «%1».</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryView</name>
    <message>
        <source>Profile you&apos;re editing</source>
        <translation>Редактируемый профиль</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Новый профиль из текущей раскладки</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Управление профилями…</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Виджеты</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Search widgets</source>
        <translation>Поиск виджетов</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Order and Options…</source>
        <translation>Порядок и параметры…</translation>
    </message>
    <message numerus="yes">
        <source>%n on your bar · click a widget to add or remove it</source>
        <translation>
            <numerusform>%n на панели · нажмите на виджет, чтобы добавить или убрать его</numerusform>
            <numerusform>%n на панели · нажмите на виджет, чтобы добавить или убрать его</numerusform>
            <numerusform>%n на панели · нажмите на виджет, чтобы добавить или убрать его</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Мировое время</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Акции</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Топ-5 криптовалют</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Конвертер</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Избранные приложения</translation>
    </message>
    <message>
        <source>System Stats</source>
        <translation>Состояние системы</translation>
    </message>
    <message>
        <source>Network Speed</source>
        <translation>Скорость сети</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Аккумуляторы устройств</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Быстрые переключатели</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Таймер фокуса</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Дела</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Быстрая заметка</translation>
    </message>
    <message>
        <source>Quick Message / Email</source>
        <translation>Быстрое сообщение / письмо</translation>
    </message>
    <message>
        <source>Ask (on-device AI)</source>
        <translation>Спросить (локальный ИИ)</translation>
    </message>
    <message>
        <source>Amazon Deliveries</source>
        <translation>Доставки Amazon</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Полка файлов</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>История буфера обмена</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Сейчас играет</translation>
    </message>
    <message>
        <source>Year Progress</source>
        <translation>Прогресс года</translation>
    </message>
    <message>
        <source>Month Progress</source>
        <translation>Прогресс месяца</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Прогресс дня</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Пить воду</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Recent Photos</source>
        <translation>Недавние фото</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Выкл. микрофона</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>ASCII Table</source>
        <translation>Таблица ASCII</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомер</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Голосовая заметка</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Эмодзи</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Вывод звука</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Поиск в интернете</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Переключатель приложений</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Почасовой прогноз</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>Sunrise &amp; Sunset</source>
        <translation>Восход и закат</translation>
    </message>
    <message>
        <source>CPU Chart</source>
        <translation>График ЦП</translation>
    </message>
    <message>
        <source>Memory Chart</source>
        <translation>График памяти</translation>
    </message>
    <message>
        <source>Network Chart</source>
        <translation>График сети</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Планы на сегодня</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Следующая встреча</translation>
    </message>
    <message>
        <source>Unread Mail</source>
        <translation>Непрочитанная почта</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Избранный контакт</translation>
    </message>
    <message>
        <source>Stocks (Compact)</source>
        <translation>Акции (компактно)</translation>
    </message>
    <message>
        <source>Flip Clock</source>
        <translation>Перекидные часы</translation>
    </message>
    <message>
        <source>Analog Clock (White)</source>
        <translation>Аналоговые часы (белые)</translation>
    </message>
    <message>
        <source>Analog Clock (Black)</source>
        <translation>Аналоговые часы (чёрные)</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>Скорость загрузки</translation>
    </message>
    <message>
        <source>Upload Speed</source>
        <translation>Скорость отдачи</translation>
    </message>
    <message>
        <source>Screen Mirroring</source>
        <translation>Дублирование экрана</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Привычки</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Фаза Луны</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Состояние аккумулятора</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Не спать</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Использование ИИ</translation>
    </message>
    <message>
        <source>Stocks 2</source>
        <translation>Акции 2</translation>
    </message>
    <message>
        <source>Stocks 3</source>
        <translation>Акции 3</translation>
    </message>
    <message>
        <source>Stocks 4</source>
        <translation>Акции 4</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Analog Clock (White, small)</source>
        <translation>Аналоговые часы (белые, малые)</translation>
    </message>
    <message>
        <source>Analog Clock (Black, small)</source>
        <translation>Аналоговые часы (чёрные, малые)</translation>
    </message>
    <message>
        <source>Day Plan</source>
        <translation>План дня</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda (no date)</source>
        <translation>Планы на сегодня (без даты)</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Доставки</translation>
    </message>
    <message>
        <source>Your Year</source>
        <translation>Ваш год</translation>
    </message>
    <message>
        <source>Project 2</source>
        <translation>Проект 2</translation>
    </message>
    <message>
        <source>Project 3</source>
        <translation>Проект 3</translation>
    </message>
    <message>
        <source>Project 4</source>
        <translation>Проект 4</translation>
    </message>
    <message>
        <source>Project 5</source>
        <translation>Проект 5</translation>
    </message>
    <message>
        <source>Project 6</source>
        <translation>Проект 6</translation>
    </message>
    <message>
        <source>Daytime</source>
        <translation>Световой день</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>УФ-индекс</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Next Holiday</source>
        <translation>Ближайший праздник</translation>
    </message>
    <message>
        <source>Site Status</source>
        <translation>Состояние сайтов</translation>
    </message>
    <message>
        <source>Dev Tools</source>
        <translation>Для разработчиков</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Напитки</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsModel</name>
    <message>
        <source>Follows your stocks</source>
        <translation>Показывает ваши акции</translation>
    </message>
    <message>
        <source>Follows your unfinished projects</source>
        <translation>Следует за незавершёнными проектами</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <extracomment>%1 is a list of hook file names.</extracomment>
        <translation>Не хватает: %1</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Ещё не выбрано</translation>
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
        <translation>Только трек-номера</translation>
    </message>
    <message>
        <source>The first one set up</source>
        <translation>Первый настроенный</translation>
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
        <translation>✓ Оба сценария найдены</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsSettings</name>
    <message>
        <source>On your bar — drag to reorder</source>
        <translation>На панели — перетаскивайте, чтобы изменить порядок</translation>
    </message>
    <message>
        <source>No widgets yet — add some on the Widgets page.</source>
        <translation>Виджетов пока нет — добавьте их на странице «Виджеты».</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Убрать с панели</translation>
    </message>
    <message>
        <source>Weather and clocks</source>
        <translation>Погода и часы</translation>
    </message>
    <message>
        <source>Reminders list</source>
        <translation>Список напоминаний</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Все списки</translation>
    </message>
    <message>
        <source>Default length</source>
        <translation>Длительность по умолчанию</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Turn on Do Not Disturb while the timer runs</source>
        <translation>Включать «Не беспокоить», пока идёт таймер</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb on</source>
        <translation>Сценарий включения «Не беспокоить»</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb off</source>
        <translation>Сценарий выключения «Не беспокоить»</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Открыть папку сценариев</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Доставки</translation>
    </message>
    <message>
        <source>Track deliveries with</source>
        <translation>Отслеживать отправления через</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Ключ API Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Ключ API 17TRACK</translation>
    </message>
    <message>
        <source>Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier&apos;s tracking page.</source>
        <translation>Parcel показывает отправления из вашего приложения Parcel. 17TRACK отслеживает трек-номера, которые вы добавите здесь (бесплатно до 200). Без учётной записи Tamsel хранит ваши трек-номера и открывает страницу отслеживания перевозчика.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Count unread mail in</source>
        <translation>Считать непрочитанные письма в</translation>
    </message>
    <message>
        <source>Evolution and Thunderbird count as open while they run; Thunderbird&apos;s own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.</source>
        <translation>Evolution и Thunderbird считаются открытыми, пока они запущены; собственный счётчик Thunderbird нельзя прочитать извне. Maildir ищется в $MAILDIR, ~/Maildir и ~/.mail.</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Таймер фокуса</translation>
    </message>
    <message>
        <source>On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.</source>
        <translation>В GNOME оба сценария работают без файлов, пока у них имена по умолчанию: Tamsel сам переключает «Не беспокоить». В других средах или чтобы запускать что-то своё, поместите исполняемый файл именно с таким именем в папку сценариев (~/.config/tamsel/hooks); он запускается без аргументов при старте и остановке таймера.</translation>
    </message>
</context>
<context>
    <name>WidthHandle</name>
    <message>
        <source>Drag to change the width</source>
        <translation>Перетащите, чтобы изменить ширину</translation>
    </message>
</context>
<context>
    <name>WindowListNote</name>
    <message>
        <source>This desktop doesn&apos;t share its list of windows.</source>
        <translation>Этот рабочий стол не сообщает список своих окон.</translation>
    </message>
</context>
<context>
    <name>WorldClockModel</name>
    <message>
        <source>Local</source>
        <translation>Местное</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>Add time zones in Settings</source>
        <translation>Добавьте часовые пояса в настройках</translation>
    </message>
    <message>
        <source>World Clocks · choose the cities in Settings → General</source>
        <translation>Мировое время · выберите города в «Настройки → Общие»</translation>
    </message>
</context>
<context>
    <name>WorldClocksModel</name>
    <message numerus="yes">
        <source>Up to %n cities.</source>
        <translation>
            <numerusform>До %n города.</numerusform>
            <numerusform>До %n городов.</numerusform>
            <numerusform>До %n городов.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares a time zone with a city you already have.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1 в том же часовом поясе, что и один из ваших городов.</translation>
    </message>
    <message>
        <source>%1: time zone not found.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1: не удалось найти часовой пояс.</translation>
    </message>
</context>
<context>
    <name>WorldClocksPicker</name>
    <message>
        <source>Search for a city</source>
        <translation>Поиск города</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Мировое время</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Добавить город</translation>
    </message>
</context>
<context>
    <name>YourYearWidget</name>
    <message>
        <source>Your Year</source>
        <translation>Ваш год</translation>
    </message>
    <message>
        <source>Set your birthday</source>
        <translation>Укажите день рождения</translation>
    </message>
</context>
</TS>
