<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AIProviderAPIs</name>
    <message>
        <source>Credits used on this key</source>
        <translation>Créditos usados con esta clave</translation>
    </message>
    <message>
        <source>of %1 limit</source>
        <extracomment>%1 is an amount of money, such as “$10.00”.</extracomment>
        <translation>de un límite de %1</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Saldo restante</translation>
    </message>
    <message>
        <source>Couldn&apos;t read usage — check the key in Settings → AI Usage</source>
        <translation>No se pudo leer el uso — revisa la clave en Configuración → Uso de IA</translation>
    </message>
    <message>
        <source>Spent this month</source>
        <translation>Gastado este mes</translation>
    </message>
</context>
<context>
    <name>AIUsageDetails</name>
    <message>
        <source>AI Usage</source>
        <translation>Uso de IA</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Use Claude Code or Codex on this computer, or add an API key in Settings → AI Usage.</source>
        <translation>Usa Claude Code o Codex en este equipo, o añade una clave de API en Configuración → Uso de IA.</translation>
    </message>
    <message>
        <source>Claude Code and Codex figures come from their logs on this computer. Claude Code doesn&apos;t record its plan limit, so it shows the tokens in your current 5-hour session. API spending comes from each provider with your own key.</source>
        <translation>Las cifras de Claude Code y Codex salen de sus registros en este equipo. Claude Code no guarda el límite de su plan, así que muestra los tokens de tu sesión de 5 horas actual. El gasto de API lo da cada proveedor con tu propia clave.</translation>
    </message>
    <message>
        <source>AI Usage Settings…</source>
        <translation>Configuración de uso de IA…</translation>
    </message>
</context>
<context>
    <name>AIUsageSettings</name>
    <message>
        <source>Read automatically</source>
        <translation>Se leen automáticamente</translation>
    </message>
    <message>
        <source>Claude Code — tokens in your current 5-hour session, from its logs on this computer</source>
        <translation>Claude Code — tokens de tu sesión de 5 horas actual, de sus registros en este equipo</translation>
    </message>
    <message>
        <source>Codex — % of your 5-hour and weekly ChatGPT plan limits, from its logs on this computer</source>
        <translation>Codex — % de tus límites de 5 horas y semanal del plan de ChatGPT, de sus registros en este equipo</translation>
    </message>
    <message>
        <source>Nothing to set up: they appear once you&apos;ve used Claude Code or Codex on this computer. Nothing is sent anywhere.</source>
        <translation>No hay nada que configurar: aparecen en cuanto usas Claude Code o Codex en este equipo. No se envía nada a ningún sitio.</translation>
    </message>
    <message>
        <source>API spending — with your own keys</source>
        <translation>Gasto de API — con tus propias claves</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Gemini, and the message limits of the ChatGPT and Claude apps, aren&apos;t published through any official channel, so Tamsel can&apos;t show them.</source>
        <translation>Gemini y los límites de mensajes de las apps de ChatGPT y Claude no se publican por ningún canal oficial, así que Tamsel no puede mostrarlos.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Local model server</source>
        <translation>Servidor de modelo local</translation>
    </message>
    <message>
        <source>Ask uses a chat server on this computer. Leave the address empty to look where the common local model servers listen by default. The conversation never leaves this computer.</source>
        <translation>«Preguntar» usa un servidor de chat en este equipo. Deja la dirección vacía para buscar donde escuchan por defecto los servidores de modelos locales habituales. La conversación nunca sale de este equipo.</translation>
    </message>
    <message>
        <source>Only a server on this computer can be used: http://127.0.0.1 or http://localhost with its port.</source>
        <translation>Solo se puede usar un servidor de este equipo: http://127.0.0.1 o http://localhost con su puerto.</translation>
    </message>
    <message>
        <source>Keys are saved in your keyring and sent only to their own provider, to read your usage. Anthropic and OpenAI need an Admin key, which can read usage and cost reports.</source>
        <translation>Las claves se guardan en tu llavero y solo se envían a su proveedor, para leer tu uso. Anthropic y OpenAI requieren una clave Admin, que puede leer los informes de uso y costes.</translation>
    </message>
</context>
<context>
    <name>AIUsageSettingsModel</name>
    <message>
        <source>Anthropic Admin key</source>
        <translation>Clave Admin de Anthropic</translation>
    </message>
    <message>
        <source>OpenAI Admin key</source>
        <translation>Clave Admin de OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>Clave de API de OpenRouter</translation>
    </message>
    <message>
        <source>DeepSeek API key</source>
        <translation>Clave de API de DeepSeek</translation>
    </message>
</context>
<context>
    <name>AIUsageWidget</name>
    <message>
        <source>AI Usage</source>
        <translation>Uso de IA</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Nothing to show yet</source>
        <translation>Aún no hay nada que mostrar</translation>
    </message>
    <message>
        <source>Your AI plan limits and API spending — click for details</source>
        <translation>Límites de tus planes de IA y gasto de API — haz clic para ver detalles</translation>
    </message>
</context>
<context>
    <name>APIKeyField</name>
    <message>
        <source>Get Key</source>
        <translation>Obtener clave</translation>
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
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Fuentes de datos</translation>
    </message>
    <message>
        <source>Your desktop, with superpowers.</source>
        <translation>Tu escritorio, con superpoderes.</translation>
    </message>
</context>
<context>
    <name>AboutSettingsModel</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: %1 Exchange and CoinGecko · Exchange rates: Frankfurter (European Central Bank) · Translation: Apertium, on this computer.</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Tiempo: MET Norway (CC BY 4.0) · Bolsa: Finnhub · Cripto: %1 Exchange y CoinGecko · Tipos de cambio: Frankfurter (Banco Central Europeo) · Traducción: Apertium, en este equipo.</translation>
    </message>
</context>
<context>
    <name>AddToParcelForm</name>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Carrier, e.g. BRT, GLS, Poste, Amazon</source>
        <translation>Transportista, p. ej. BRT, GLS, Poste, Amazon</translation>
    </message>
    <message>
        <source>Add to Parcel</source>
        <translation>Añadir a Parcel</translation>
    </message>
    <message>
        <source>Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.</source>
        <translation>Parcel permite 20 altas al día. El envío aparece en Parcel en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>ZIP or postal code (this carrier needs it)</source>
        <translation>Código postal (lo pide este transportista)</translation>
    </message>
</context>
<context>
    <name>AddToParcelFormModel</name>
    <message>
        <source>Carrier: %1</source>
        <extracomment>%1 is a parcel carrier&apos;s name, such as DHL.</extracomment>
        <translation>Transportista: %1</translation>
    </message>
</context>
<context>
    <name>AddTrackingForm</name>
    <message>
        <source>17TRACK recognizes the carrier from the number.</source>
        <translation>17TRACK reconoce el transportista por el número.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>AddTrackingFormModel</name>
    <message>
        <source>Other — find it on 17TRACK</source>
        <translation>Otro — búscalo en 17TRACK</translation>
    </message>
    <message>
        <source>That number is already in the list.</source>
        <translation>Ese número ya está en la lista.</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>No hay eventos</translation>
    </message>
    <message numerus="yes">
        <source>%n more events</source>
        <translation>
            <numerusform>%n evento más</numerusform>
            <numerusform>%n eventos más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgendaTileModel</name>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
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
        <translation>Abrir aplicación de calendario</translation>
    </message>
</context>
<context>
    <name>AgendaWidget</name>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Agenda de hoy</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Nada más hoy</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>What&apos;s left today. Click to open your calendar app.</source>
        <translation>Lo que queda hoy. Haz clic para abrir tu aplicación de calendario.</translation>
    </message>
</context>
<context>
    <name>AirPodsWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>ApertiumTranslator</name>
    <message>
        <source>The translation engine failed.</source>
        <translation>El motor de traducción falló.</translation>
    </message>
    <message>
        <source>No language pair is installed for this target language: %1.</source>
        <extracomment>%1 is a language&apos;s name, as in “English”.</extracomment>
        <translation>No hay ningún par de idiomas instalado para este idioma de destino: %1.</translation>
    </message>
    <message>
        <source>No language pair %1 → %2 is installed.</source>
        <extracomment>%1 and %2 are language names, as in “English → German”.</extracomment>
        <translation>No hay ningún par de idiomas %1 → %2 instalado.</translation>
    </message>
    <message>
        <source>The language of the text wasn&apos;t recognized.</source>
        <translation>No se reconoció el idioma del texto.</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>%1 is not on the bar, so its panel cannot open. Add it to the bar in Settings, under Widgets.</source>
        <extracomment>%1 is a widget&apos;s name, such as Quick Send or Ask</extracomment>
        <translation>El widget «%1» no está en la barra, así que su panel no se puede abrir. Añádelo a la barra en Configuración, en la página Widgets.</translation>
    </message>
</context>
<context>
    <name>AppIconButton</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Remove from Tamsel</source>
        <translation>Quitar de Tamsel</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Tamsel is updated together with your system&apos;s packages.</source>
        <translation>Tamsel se actualiza junto con los paquetes del sistema.</translation>
    </message>
    <message>
        <source>Use your system&apos;s software updates to get the latest version.</source>
        <translation>Usa las actualizaciones de software del sistema para tener la última versión.</translation>
    </message>
</context>
<context>
    <name>AppUsageTracker</name>
    <message>
        <source>Active %1</source>
        <extracomment>%1 is a duration, such as “2 h 5 min”.</extracomment>
        <translation>Activa %1</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n times</source>
        <translation>
            <numerusform>Abierta %n vez</numerusform>
            <numerusform>Abierta %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>Last used %1</source>
        <extracomment>%1 is a relative time, such as “2 days ago”.</extracomment>
        <translation>Último uso %1</translation>
    </message>
</context>
<context>
    <name>AppVolumes</name>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Color and size</source>
        <translation>Color y tamaño</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Tint widgets with the accent color</source>
        <translation>Teñir los widgets con el color de acento</translation>
    </message>
    <message>
        <source>The calendar day, charts, the water glass, gauges and widget icons use your accent color. Gains and losses stay green and red.</source>
        <translation>El día del calendario, los gráficos, el vaso de agua, los indicadores y los iconos de los widgets usan tu color de acento. Las subidas y bajadas siguen en verde y rojo.</translation>
    </message>
    <message>
        <source>Tint the whole bar with the accent color</source>
        <translation>Teñir toda la barra con el color de acento</translation>
    </message>
    <message>
        <source>The bar&apos;s background takes your accent color: a deep shade on Dark, a pale one on Light, tinted glass on Glass and Liquid Glass.</source>
        <translation>El fondo de la barra toma tu color de acento: un tono intenso en Oscuro, uno pálido en Claro y cristal tintado en Cristal y Cristal líquido.</translation>
    </message>
    <message>
        <source>When widgets don&apos;t fit</source>
        <translation>Cuando los widgets no caben</translation>
    </message>
    <message>
        <source>The bar gets smaller so every widget fits on the screen.</source>
        <translation>La barra se reduce para que todos los widgets quepan en la pantalla.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Resizes the bar&apos;s box; you can also drag its edges</source>
        <translation>Cambia el tamaño de la barra; también puedes arrastrar sus bordes</translation>
    </message>
    <message>
        <source>At the largest size the bar fills the width of its screen</source>
        <translation>Con el tamaño máximo la barra ocupa todo el ancho de la pantalla</translation>
    </message>
    <message>
        <source>The bar keeps its size; scroll through the extra widgets with the touchpad or mouse wheel. With the position “Free — drag and resize”, the widgets always shrink to fit its box.</source>
        <translation>La barra mantiene su tamaño; desplázate por los widgets sobrantes con el panel táctil o la rueda del ratón. En la posición «Libre — arrastrar y redimensionar», los widgets siempre se reducen para caber en su marco.</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Your most-used apps</source>
        <translation>Tus apps más usadas</translation>
    </message>
    <message>
        <source>Based on how often you open each app and how long you use it. Stays on this computer.</source>
        <translation>Según la frecuencia con que abres cada app y cuánto tiempo la usas. No sale de este equipo.</translation>
    </message>
</context>
<context>
    <name>AppsSettings</name>
    <message>
        <source>You can also drop apps onto the widget.</source>
        <translation>También puedes soltar apps sobre el widget.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Añadir apps…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Suggested — your most-used apps</source>
        <translation>Sugeridas — tus apps más usadas</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplicaciones (*.desktop)</translation>
    </message>
</context>
<context>
    <name>AppsWidget</name>
    <message>
        <source>Drop apps here</source>
        <translation>Suelta apps aquí</translation>
    </message>
    <message>
        <source>Add your most-used apps</source>
        <translation>Añade tus apps más usadas</translation>
    </message>
</context>
<context>
    <name>AsciiTable</name>
    <message>
        <source>Click a row to copy the character.</source>
        <translation>Haz clic en una fila para copiar el carácter.</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1 is the character or code that was copied, such as “0x7E”.</extracomment>
        <translation>Copiado %1</translation>
    </message>
</context>
<context>
    <name>AsciiTableView</name>
    <message>
        <source>ASCII Table</source>
        <translation>Tabla ASCII</translation>
    </message>
    <message>
        <source>Control characters</source>
        <translation>Caracteres de control</translation>
    </message>
    <message>
        <source>Search: tilde, bracket, 7E, 126…</source>
        <translation>Buscar: tilde, corchete, 7E, 126…</translation>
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
        <translation>Oct</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Símbolos y códigos</translation>
    </message>
    <message>
        <source>Every ASCII character with its decimal, hex, octal and HTML code</source>
        <translation>Cada carácter ASCII con su código decimal, hexadecimal, octal y HTML</translation>
    </message>
</context>
<context>
    <name>AskAssistant</name>
    <message>
        <source>Ask needs an on-device language model, and none is installed.</source>
        <translation>Preguntar necesita un modelo de lenguaje local y no hay ninguno instalado.</translation>
    </message>
    <message>
        <source>This computer can&apos;t run the on-device language model.</source>
        <translation>Este equipo no puede ejecutar el modelo de lenguaje local.</translation>
    </message>
    <message>
        <source>Turn on the on-device language model in its settings to use Ask.</source>
        <translation>Activa el modelo de lenguaje local en su configuración para usar Preguntar.</translation>
    </message>
    <message>
        <source>The on-device language model is still getting ready. Try again in a little while.</source>
        <translation>El modelo de lenguaje local aún se está preparando. Vuelve a intentarlo en un rato.</translation>
    </message>
    <message>
        <source>The on-device language model isn&apos;t available right now.</source>
        <translation>El modelo de lenguaje local no está disponible ahora.</translation>
    </message>
    <message>
        <source>Ask isn&apos;t available.</source>
        <translation>Preguntar no está disponible.</translation>
    </message>
    <message>
        <source>Sorry, I couldn&apos;t answer that: %1</source>
        <extracomment>%1 is an error message, a whole sentence.</extracomment>
        <translation>Lo siento, no he podido responder: %1</translation>
    </message>
</context>
<context>
    <name>AskView</name>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Pregunta lo que quieras…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nuevo chat</translation>
    </message>
</context>
<context>
    <name>AskWidget</name>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>On-device AI</source>
        <translation>IA local</translation>
    </message>
    <message>
        <source>Ask an on-device AI · nothing leaves this computer</source>
        <translation>Pregunta a una IA local · nada sale de este equipo</translation>
    </message>
</context>
<context>
    <name>AudioDevice</name>
    <message>
        <source>Built-in</source>
        <translation>Integrado</translation>
    </message>
</context>
<context>
    <name>AudioOutputWidget</name>
    <message>
        <source>Volume of Spotify and your music player, separate from the system volume</source>
        <translation>Volumen de Spotify y de tu reproductor, aparte del volumen del sistema</translation>
    </message>
    <message>
        <source>Play sound on %1</source>
        <extracomment>%1 is the name of a sound output device, such as “Headphones”.</extracomment>
        <translation>Reproducir sonido en %1</translation>
    </message>
</context>
<context>
    <name>AudioOutputs</name>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Sin servidor de sonido</translation>
    </message>
</context>
<context>
    <name>BarContextMenu</name>
    <message>
        <source>Add Widgets…</source>
        <translation>Añadir widgets…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Hide Tamsel</source>
        <translation>Ocultar Tamsel</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Salir de Tamsel</translation>
    </message>
</context>
<context>
    <name>BatteryHealth</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Revisión recomendada</translation>
    </message>
</context>
<context>
    <name>BatteryHealthModel</name>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n ciclo</numerusform>
            <numerusform>%n ciclos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryHealthWidget</name>
    <message>
        <source>No battery in this computer</source>
        <translation>Sin batería</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Estado de la batería</translation>
    </message>
    <message>
        <source>Capacity left compared with a new battery, and charge cycles. Click for power settings.</source>
        <translation>Capacidad restante frente a una batería nueva, y ciclos de carga. Haz clic para la configuración de energía.</translation>
    </message>
</context>
<context>
    <name>BirthdayEditor</name>
    <message>
        <source>Your Year</source>
        <translation>Tu año</translation>
    </message>
    <message>
        <source>Your year starts on your birthday. Each dot is a week since then.</source>
        <translation>Tu año empieza en tu cumpleaños. Cada punto es una semana desde entonces.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>BookmarksEditor</name>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>The first 5 appear in the widget.</source>
        <translation>Los 5 primeros aparecen en el widget.</translation>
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
        <translation>Añadir marcadores</translation>
    </message>
    <message>
        <source>Edit bookmarks</source>
        <translation>Editar marcadores</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Today&apos;s events · click for the agenda</source>
        <translation>Eventos de hoy · haz clic para la agenda</translation>
    </message>
</context>
<context>
    <name>CalendarWidgetModel</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>No more events</source>
        <translation>No hay más eventos</translation>
    </message>
    <message>
        <source>for today</source>
        <translation>para hoy</translation>
    </message>
    <message>
        <source>%1 · in %2 min</source>
        <extracomment>%1 is the event&apos;s start time, %2 a number of minutes until it starts.</extracomment>
        <translation>%1 · en %2 min</translation>
    </message>
    <message>
        <source>Now · until %1</source>
        <extracomment>%1 is the time the event ends.</extracomment>
        <translation>Ahora · hasta las %1</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historial del portapapeles</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Copied text appears here.</source>
        <translation>El texto copiado aparece aquí.</translation>
    </message>
</context>
<context>
    <name>ClipboardWidget</name>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Aún no has copiado nada</translation>
    </message>
    <message>
        <source>Click to see recent copies · click an item to copy it again</source>
        <translation>Haz clic para ver lo copiado · haz clic en un elemento para volver a copiarlo</translation>
    </message>
</context>
<context>
    <name>ColorDetailView</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color format&apos;s name, such as HEX or RGB.</extracomment>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Eliminar color</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Pick a color anywhere on screen; its hex code is copied</source>
        <translation>Elige un color en cualquier punto de la pantalla; se copia su código hexadecimal</translation>
    </message>
    <message>
        <source>Color picking isn&apos;t available on this desktop</source>
        <translation>El selector de color no está disponible en este escritorio</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Elegir un color</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>%1 · click for details</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 · haz clic para ver detalles</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Eliminar color</translation>
    </message>
    <message>
        <source>Delete this color</source>
        <translation>Eliminar este color</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Favorite Contact</source>
        <translation>Contacto favorito</translation>
    </message>
    <message>
        <source>Tamsel can&apos;t read your contacts. Add them to your desktop&apos;s address book (Contacts), or put vCard files in ~/.local/share/contacts.</source>
        <translation>Tamsel no puede leer tus contactos. Añádelos a la libreta de direcciones del escritorio (Contactos) o pon archivos vCard en ~/.local/share/contacts.</translation>
    </message>
    <message>
        <source>Name, phone or email</source>
        <translation>Nombre, teléfono o correo</translation>
    </message>
</context>
<context>
    <name>ContactWidget</name>
    <message>
        <source>Call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Call: %1”.</extracomment>
        <translation>Llamar a %1</translation>
    </message>
    <message>
        <source>Video call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Video call: %1”.</extracomment>
        <translation>Videollamada a %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Message: %1”.</extracomment>
        <translation>Mensaje a %1</translation>
    </message>
    <message>
        <source>Email %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Email: %1”.</extracomment>
        <translation>Correo a %1</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Contacto favorito</translation>
    </message>
    <message>
        <source>Choose someone</source>
        <translation>Elige a alguien</translation>
    </message>
    <message>
        <source>Choose Contact…</source>
        <translation>Elegir contacto…</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Quitar contacto</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Currency &amp; units</source>
        <translation>Divisas y unidades</translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation>1 %1 = %2 %3</translation>
    </message>
    <message>
        <source>Loading rate…</source>
        <translation>Cargando tipo…</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Currency</source>
        <translation>Divisa</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>European Central Bank rates via Frankfurter</source>
        <translation>Tipos del Banco Central Europeo vía Frankfurter</translation>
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
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Convert currencies and units</source>
        <translation>Convierte divisas y unidades</translation>
    </message>
</context>
<context>
    <name>CountdownEditor</name>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>What are you counting down to?</source>
        <translation>¿Para qué es la cuenta atrás?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Clear Countdown</source>
        <translation>Borrar cuenta atrás</translation>
    </message>
</context>
<context>
    <name>CountdownModel</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>hace 1 día</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Today!</source>
        <translation>¡Hoy!</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Summer vacation</source>
        <translation>Vacaciones de verano</translation>
    </message>
</context>
<context>
    <name>CountdownWidget</name>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Set a date</source>
        <translation>Elige una fecha</translation>
    </message>
    <message>
        <source>Days left until something you&apos;re looking forward to</source>
        <translation>Días que faltan para algo que esperas</translation>
    </message>
</context>
<context>
    <name>CryptoService</name>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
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
        <translation>Las 5 principales criptomonedas · haz clic para ver detalles</translation>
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
        <translation>Datos de CoinGecko · USD</translation>
    </message>
    <message>
        <source>Market data: %1 Exchange · USD</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Datos de mercado: %1 Exchange · USD</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
</context>
<context>
    <name>DateWidget</name>
    <message>
        <source>Today — click to open your calendar app</source>
        <translation>Hoy — haz clic para abrir tu aplicación de calendario</translation>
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
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <translation>Nada previsto para hoy</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Listo por hoy</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 evento</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n evento</numerusform>
            <numerusform>%n eventos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayPlanWidget</name>
    <message>
        <source>Day Plan</source>
        <translation>Plan del día</translation>
    </message>
    <message>
        <source>Your day — click for the full agenda</source>
        <translation>Tu día — haz clic para la agenda completa</translation>
    </message>
</context>
<context>
    <name>Deliveries</name>
    <message>
        <source>Waiting for the first update</source>
        <translation>Esperando la primera actualización</translation>
    </message>
    <message>
        <source>Tracking numbers</source>
        <translation>Números de seguimiento</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>previsto %1</translation>
    </message>
</context>
<context>
    <name>DeliveriesModel</name>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Set up tracking</source>
        <translation>Configurar seguimiento</translation>
    </message>
    <message>
        <source>Add your Parcel key</source>
        <translation>Añade tu clave de Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>No hay envíos activos</translation>
    </message>
    <message>
        <source>Add a tracking number</source>
        <translation>Añade un número de seguimiento</translation>
    </message>
    <message>
        <source>Add your 17TRACK key</source>
        <translation>Añade tu clave de 17TRACK</translation>
    </message>
    <message>
        <source>No deliveries in Parcel.</source>
        <translation>No hay envíos en Parcel.</translation>
    </message>
    <message>
        <source>Add a tracking number to start.</source>
        <translation>Añade un número de seguimiento para empezar.</translation>
    </message>
    <message>
        <source>From Parcel · updated %1</source>
        <extracomment>%1 is the time of the last update, or “never”.</extracomment>
        <translation>De Parcel · actualizado %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>From 17TRACK · checked every 30 minutes</source>
        <translation>De 17TRACK · revisado cada 30 minutos</translation>
    </message>
    <message>
        <source>Click a delivery, then Open Tracking to see it on the carrier&apos;s site</source>
        <translation>Haz clic en un envío y luego en Abrir seguimiento para verlo en la web del transportista</translation>
    </message>
</context>
<context>
    <name>DeliveriesPanel</name>
    <message>
        <source>Deliveries</source>
        <translation>Envíos</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>DeliveriesWidget</name>
    <message>
        <source>Deliveries</source>
        <translation>Envíos</translation>
    </message>
    <message>
        <source>Your deliveries — click to see them all or add one</source>
        <translation>Tus envíos — haz clic para verlos todos o añadir uno</translation>
    </message>
</context>
<context>
    <name>DeliveryDetail</name>
    <message>
        <source>Copy tracking number</source>
        <translation>Copiar número de seguimiento</translation>
    </message>
    <message>
        <source>Open Tracking</source>
        <translation>Abrir seguimiento</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Team standup</source>
        <translation>Reunión diaria del equipo</translation>
    </message>
    <message>
        <source>Client call</source>
        <translation>Llamada con cliente</translation>
    </message>
    <message>
        <source>Gym</source>
        <translation>Gimnasio</translation>
    </message>
    <message>
        <source>Dinner with friends</source>
        <translation>Cena con amigos</translation>
    </message>
    <message>
        <source>Dentist</source>
        <translation>Dentista</translation>
    </message>
    <message>
        <source>Flight to Rome</source>
        <translation>Vuelo a Roma</translation>
    </message>
    <message>
        <source>Linate Airport</source>
        <translation>Aeropuerto de Linate</translation>
    </message>
    <message>
        <source>Product launch</source>
        <translation>Lanzamiento del producto</translation>
    </message>
    <message>
        <source>Send the invoice</source>
        <translation>Enviar la factura</translation>
    </message>
    <message>
        <source>Call the bank</source>
        <translation>Llamar al banco</translation>
    </message>
    <message>
        <source>Buy flowers</source>
        <translation>Comprar flores</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Renovar el pasaporte</translation>
    </message>
</context>
<context>
    <name>DevTools</name>
    <message>
        <source>Type a number of seconds</source>
        <translation>Escribe un número de segundos</translation>
    </message>
</context>
<context>
    <name>DevToolsPanel</name>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Nuevo UUID</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Decodificar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Unix seconds; empty means now</source>
        <translation>Segundos Unix; vacío = ahora</translation>
    </message>
</context>
<context>
    <name>DevToolsPanelModel</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Hora Unix</translation>
    </message>
    <message>
        <source>Not valid Base64</source>
        <translation>Base64 no válido</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>JSON no válido</translation>
    </message>
</context>
<context>
    <name>DevToolsWidget</name>
    <message>
        <source>Dev Tools</source>
        <translation>Herramientas de desarrollo</translation>
    </message>
    <message>
        <source>UUID, hash, Base64…</source>
        <translation>UUID, hash, Base64…</translation>
    </message>
    <message>
        <source>Generate UUIDs and passwords, encode Base64, hash, format JSON and convert timestamps · works offline</source>
        <translation>Genera UUID y contraseñas, codifica en Base64, calcula hashes, formatea JSON y convierte marcas de tiempo · funciona sin conexión</translation>
    </message>
</context>
<context>
    <name>DevicesDetailView</name>
    <message>
        <source>Device Batteries</source>
        <translation>Baterías de dispositivos</translation>
    </message>
    <message>
        <source>How to set up</source>
        <translation>Cómo configurarlo</translation>
    </message>
    <message>
        <source>&lt;b&gt;iPhone, iPad and Apple Watch:&lt;/b&gt; connect the iPhone to this computer with a cable once and tap “Trust”. Phones that usbmuxd also finds on the network are read over Wi-Fi as well.</source>
        <translation>&lt;b&gt;iPhone, iPad y Apple Watch:&lt;/b&gt; conecta una vez el iPhone a este equipo con un cable y toca «Confiar». Los teléfonos que usbmuxd también encuentra en la red se leen además por Wi-Fi.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Tamsel reads it, and the Apple Watch paired with it, every 2 minutes while it answers over the cable or Wi-Fi. iPhones off the charger often stop answering over Wi-Fi; Tamsel then shows the last level it read, grayed out, with when it was read.</source>
        <translation>Tamsel lo lee, junto con el Apple Watch enlazado, cada 2 minutos mientras responde por cable o Wi-Fi. Los iPhone que no se están cargando suelen dejar de responder por Wi-Fi; Tamsel muestra entonces el último nivel leído, en gris, con la hora de la lectura.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headphones, mice and keyboards&lt;/b&gt; show up by themselves while connected over Bluetooth, if they report their battery level.</source>
        <translation>&lt;b&gt;Auriculares, ratones y teclados&lt;/b&gt; aparecen solos mientras están conectados por Bluetooth, si informan de su nivel de batería.</translation>
    </message>
</context>
<context>
    <name>DevicesRules</name>
    <message>
        <source>%1 · %2% when last read, %3</source>
        <extracomment>%1 is a device&apos;s name, %2 its charge in percent, %3 a relative time, such as “5 minutes ago”.</extracomment>
        <translation>%1 · %2 % en la última lectura, %3</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Actualizado %1</translation>
    </message>
    <message>
        <source>Not connected · last read %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Sin conectar · última lectura %1</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Click to set up</source>
        <translation>Haz clic para configurar</translation>
    </message>
</context>
<context>
    <name>DotProgressModel</name>
    <message>
        <source>Week %1 of 52</source>
        <extracomment>%1 is the week&apos;s number in the year.</extracomment>
        <translation>Semana %1 de 52</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <extracomment>%1 is the day&apos;s number in the month, %2 how many days the month has.</extracomment>
        <translation>Día %1 de %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Hour %1 of 24</source>
        <extracomment>%1 is the hour&apos;s number in the day.</extracomment>
        <translation>Hora %1 de 24</translation>
    </message>
    <message>
        <source>Your year · %1</source>
        <extracomment>%1 is the user&apos;s age in years, a bare number.</extracomment>
        <translation>Tu año · %1</translation>
    </message>
    <message>
        <source>Week %1 of your year · Happy birthday!</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday.</extracomment>
        <translation>Semana %1 de tu año · ¡Feliz cumpleaños!</translation>
    </message>
    <message numerus="yes">
        <source>Week %1 of your year · %n days to your birthday</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday; %n the days until the next one.</extracomment>
        <translation>
            <numerusform>Semana %1 de tu año · falta %n día para tu cumpleaños</numerusform>
            <numerusform>Semana %1 de tu año · faltan %n días para tu cumpleaños</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsWidget</name>
    <message>
        <source>Open Downloads</source>
        <translation>Abrir Descargas</translation>
    </message>
    <message>
        <source>No downloads</source>
        <translation>No hay descargas</translation>
    </message>
</context>
<context>
    <name>DrinkLog</name>
    <message>
        <source>Beer</source>
        <translation>Cerveza</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Vino</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Licores</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Cóctel</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 hoy</translation>
    </message>
    <message>
        <source>%1 of %2 this week</source>
        <extracomment>%1 is the number of drinks this week, %2 the weekly limit.</extracomment>
        <translation>%1 de %2 esta semana</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 esta semana</translation>
    </message>
    <message>
        <source>Weekly limit: none</source>
        <translation>Límite semanal: ninguno</translation>
    </message>
    <message>
        <source>Weekly limit: %1</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Límite semanal: %1</translation>
    </message>
    <message>
        <source>Log a drink (%1)</source>
        <extracomment>%1 is a kind of drink, such as “Beer”.</extracomment>
        <translation>Anotar una bebida (%1)</translation>
    </message>
</context>
<context>
    <name>DrinksPanel</name>
    <message>
        <source>Drinks</source>
        <translation>Bebidas</translation>
    </message>
    <message>
        <source>One drink is a beer, a glass of wine, a shot or a cocktail. Your log stays on this computer.</source>
        <translation>Una bebida es una cerveza, una copa de vino, un chupito o un cóctel. Tu registro no sale de este equipo.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>DrinksWidget</name>
    <message>
        <source>Remove Last Drink</source>
        <translation>Quitar la última bebida</translation>
    </message>
    <message>
        <source>Drinks you log today and this week · click for the week and your limit</source>
        <translation>Bebidas anotadas hoy y esta semana · haz clic para ver la semana y tu límite</translation>
    </message>
</context>
<context>
    <name>EditableTile</name>
    <message>
        <source>Drag to move it</source>
        <translation>Arrastra para moverlo</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Quitar de la barra</translation>
    </message>
</context>
<context>
    <name>EmojiEditor</name>
    <message>
        <source>Favorite Emoji</source>
        <translation>Emojis favoritos</translation>
    </message>
    <message>
        <source>Type or paste emoji</source>
        <translation>Escribe o pega emojis</translation>
    </message>
    <message>
        <source>The first 9 appear in the widget. Click one there to copy it.</source>
        <translation>Los 9 primeros aparecen en el widget. Haz clic en uno para copiarlo.</translation>
    </message>
    <message>
        <source>Character Map…</source>
        <translation>Mapa de caracteres…</translation>
    </message>
</context>
<context>
    <name>EmojiWidget</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is an emoji character.</extracomment>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Edit your favorite emoji</source>
        <translation>Editar tus emojis favoritos</translation>
    </message>
</context>
<context>
    <name>EventKitService</name>
    <message>
        <source>No calendar found</source>
        <extracomment>Neither the calendar server nor a calendar folder was found.</extracomment>
        <translation>No se encontró ningún calendario</translation>
    </message>
    <message>
        <source>Calendar can&apos;t be read</source>
        <extracomment>The calendar server refused, or the calendar folder is unreadable.</extracomment>
        <translation>No se puede leer el calendario</translation>
    </message>
    <message>
        <source>Click to look again</source>
        <extracomment>A click searches for the calendar server and the calendar folder again.</extracomment>
        <translation>Haz clic para buscar de nuevo</translation>
    </message>
    <message>
        <source>Click to open your calendar app</source>
        <extracomment>A click opens the desktop&apos;s default calendar program, where calendars are set up.</extracomment>
        <translation>Haz clic para abrir tu aplicación de calendario</translation>
    </message>
</context>
<context>
    <name>FileIconButton</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Quitar de la estantería</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Type at least 2 letters.</source>
        <translation>Escribe al menos 2 letras.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No files found.</source>
        <translation>No se encontraron archivos.</translation>
    </message>
</context>
<context>
    <name>FileSearchPanel</name>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Click to open · Ctrl+click to show in its folder</source>
        <translation>Haz clic para abrir · Ctrl+clic para mostrarlo en su carpeta</translation>
    </message>
</context>
<context>
    <name>FileSearchWidget</name>
    <message>
        <source>Find files…</source>
        <translation>Buscar archivos…</translation>
    </message>
    <message>
        <source>Find files by name in your home folder</source>
        <translation>Busca archivos por nombre en tu carpeta personal</translation>
    </message>
</context>
<context>
    <name>FileShelfWidget</name>
    <message>
        <source>Clear Shelf</source>
        <translation>Vaciar estantería</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Estantería de archivos</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Suelta archivos aquí</translation>
    </message>
    <message>
        <source>Drop files to keep them handy · drag them out to use them</source>
        <translation>Suelta archivos para tenerlos a mano · arrástralos fuera para usarlos</translation>
    </message>
</context>
<context>
    <name>FocusDurationView</name>
    <message>
        <source>Focus length</source>
        <translation>Duración del enfoque</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Do Not Disturb turns on while the timer runs</source>
        <translation>No molestar se activa mientras corre el temporizador</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>FocusTimerModel</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>FocusTimerWidget</name>
    <message>
        <source>Start or pause</source>
        <translation>Iniciar o pausar</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Fijar tiempo</translation>
    </message>
    <message>
        <source>Choose how long to focus</source>
        <translation>Elige cuánto tiempo enfocarte</translation>
    </message>
</context>
<context>
    <name>FreeformHandles</name>
    <message>
        <source>Drag to move · drag an edge or corner to resize</source>
        <translation>Arrastra para mover · arrastra un borde o una esquina para cambiar el tamaño</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Launch Tamsel at login</source>
        <translation>Abrir Tamsel al iniciar sesión</translation>
    </message>
    <message>
        <source>Tamsel starts in the tray and shows the bar when you sign in.</source>
        <translation>Tamsel se inicia en la bandeja del sistema y muestra la barra al iniciar sesión.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Mostrar icono en la bandeja</translation>
    </message>
    <message>
        <source>When it&apos;s hidden, right-click the bar to open Settings.</source>
        <translation>Si está oculto, haz clic derecho en la barra para abrir la configuración.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System Default follows the language set for your desktop in its settings (Region &amp; Language).</source>
        <translation>Predeterminado del sistema sigue el idioma elegido para tu escritorio en su configuración (Región e idioma).</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>When you set the dock to hide automatically in your desktop&apos;s settings, the bar moves to the bottom edge; when you turn that off, it goes back where it was.</source>
        <translation>Si configuras el dock para ocultarse automáticamente en el escritorio, la barra pasa al borde inferior; si lo desactivas, vuelve a su sitio.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Drag the bar to any screen.</source>
        <translation>Arrastra la barra a cualquier pantalla.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Pantalla principal</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Ocultar automáticamente</translation>
    </message>
    <message>
        <source>The bar appears when the mouse touches its screen edge.</source>
        <translation>La barra aparece cuando el ratón toca el borde de la pantalla.</translation>
    </message>
    <message>
        <source>Automatic width</source>
        <translation>Ancho automático</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Ancho de la barra</translation>
    </message>
    <message>
        <source>Restart Tamsel to change the language?</source>
        <translation>¿Reiniciar Tamsel para cambiar el idioma?</translation>
    </message>
    <message>
        <source>Tamsel switches to the new language the next time it opens.</source>
        <translation>Tamsel usará el nuevo idioma la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Through the desktop&apos;s shortcuts portal</source>
        <translation>Mediante el portal de atajos del escritorio</translation>
    </message>
    <message>
        <source>Through X11 key grabs</source>
        <translation>Mediante la captura de teclas de X11</translation>
    </message>
    <message>
        <source>This desktop lets no program set global keys. In its own keyboard shortcut settings, bind keys to the commands tamsel --toggle-bar, tamsel --show-quick-send and tamsel --show-ask.</source>
        <translation>Este escritorio no permite a ningún programa definir teclas globales. En su propia configuración de atajos de teclado, asigna teclas a las órdenes tamsel --toggle-bar, tamsel --show-quick-send y tamsel --show-ask.</translation>
    </message>
    <message>
        <source>Take the dock&apos;s place when it hides</source>
        <translation>Ocupar el lugar del dock cuando se oculte</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcut dialog was cancelled or refused, so the keys are not set. Turn Keyboard shortcuts off and on to be asked again.</source>
        <translation>El diálogo de atajos del escritorio se canceló o se rechazó, así que las teclas no están asignadas. Desactiva y vuelve a activar «Atajos de teclado» para que se te vuelva a preguntar.</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcuts portal did not set the keys. Turn Keyboard shortcuts off and on to try again.</source>
        <translation>El portal de atajos del escritorio no asignó las teclas. Desactiva y vuelve a activar «Atajos de teclado» para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Alt+Super+L shows or hides the bar · Alt+Super+M opens a quick message · Alt+Super+I opens Ask</source>
        <translation>Alt+Super+L muestra u oculta la barra · Alt+Super+M abre un mensaje rápido · Alt+Super+I abre «Preguntar»</translation>
    </message>
</context>
<context>
    <name>HabitsEditor</name>
    <message>
        <source>Habits</source>
        <translation>Hábitos</translation>
    </message>
    <message>
        <source>New habit, e.g. Read 20 minutes</source>
        <translation>Nuevo hábito, p. ej. Leer 20 minutos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>The first 3 appear in the widget, with the last 7 days. Click today&apos;s dot when you&apos;ve done it.</source>
        <translation>Los 3 primeros aparecen en el widget, con los últimos 7 días. Haz clic en el punto de hoy cuando lo hayas hecho.</translation>
    </message>
</context>
<context>
    <name>HabitsModel</name>
    <message>
        <source>Read 20 minutes</source>
        <translation>Leer 20 minutos</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Caminar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Today — click to mark done</source>
        <translation>Hoy — haz clic para marcarlo</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsWidget</name>
    <message>
        <source>Edit Habits…</source>
        <translation>Editar hábitos…</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Hábitos</translation>
    </message>
    <message>
        <source>Add a habit</source>
        <translation>Añade un hábito</translation>
    </message>
</context>
<context>
    <name>Headphones</name>
    <message>
        <source>Disconnecting…</source>
        <translation>Desconectando…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>No headphones paired</source>
        <translation>No hay auriculares vinculados</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sin conectar</translation>
    </message>
</context>
<context>
    <name>HintTile</name>
    <message>
        <source>Right-click → Settings to add widgets</source>
        <translation>Clic derecho → Configuración para añadir widgets</translation>
    </message>
</context>
<context>
    <name>HolidayPanel</name>
    <message>
        <source>Public holidays · %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Festivos · %1</translation>
    </message>
    <message>
        <source>Holidays from Nager.Date, for the region set in your system&apos;s language and region settings.</source>
        <translation>Festivos de Nager.Date para la región fijada en la configuración de idioma y región del sistema.</translation>
    </message>
</context>
<context>
    <name>HolidayService</name>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message numerus="yes">
        <source>In %n days · %1</source>
        <extracomment>%1 is the holiday&apos;s date, such as “Mon 6 May”; %n the days until it.</extracomment>
        <translation>
            <numerusform>En %n día · %1</numerusform>
            <numerusform>En %n días · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No holidays listed: %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>No hay festivos: %1</translation>
    </message>
</context>
<context>
    <name>HolidayWidget</name>
    <message>
        <source>The next public holiday where you live · click for the next ones</source>
        <translation>El próximo festivo donde vives · haz clic para ver los siguientes</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <source>Show or hide the bar</source>
        <translation>Mostrar u ocultar la barra</translation>
    </message>
    <message>
        <source>Quick message</source>
        <translation>Mensaje rápido</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
</context>
<context>
    <name>IPAddressPanel</name>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>IP pública</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>IP local</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>IPAddressWidget</name>
    <message>
        <source>Your public IP and the country the internet sees · click for details</source>
        <translation>Tu IP pública y el país que ve internet · haz clic para ver detalles</translation>
    </message>
</context>
<context>
    <name>InfoRow</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>JoinButton</name>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Keep Awake: off</source>
        <translation>Mantener activo: desactivado</translation>
    </message>
    <message>
        <source>Awake until you stop it</source>
        <translation>Activo hasta que lo detengas</translation>
    </message>
    <message>
        <source>Awake until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Activo hasta las %1</translation>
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
        <translation>Evita que la pantalla se suspenda durante un rato</translation>
    </message>
</context>
<context>
    <name>KeySetup</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>KeySetupModel</name>
    <message>
        <source>Connect Parcel</source>
        <translation>Conectar Parcel</translation>
    </message>
    <message>
        <source>Connect 17TRACK</source>
        <translation>Conectar 17TRACK</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Clave de API de Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Clave de API de 17TRACK</translation>
    </message>
    <message>
        <source>Get your key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Consigue tu clave en %1</translation>
    </message>
    <message>
        <source>Get a free key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Consigue una clave gratis en %1</translation>
    </message>
    <message>
        <source>Needs Parcel Premium. The key stays in your keyring and is sent only to Parcel.</source>
        <translation>Requiere Parcel Premium. La clave se queda en tu llavero y solo se envía a Parcel.</translation>
    </message>
    <message>
        <source>Sign up at %1, then copy the key from Settings → Security → Access Key. The key stays in your keyring and is sent only to 17TRACK.</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Regístrate en %1 y copia la clave desde Settings → Security → Access Key. La clave se queda en tu llavero y solo se envía a 17TRACK.</translation>
    </message>
</context>
<context>
    <name>LocalAILogs</name>
    <message>
        <source>Claude Code · session</source>
        <translation>Claude Code · sesión</translation>
    </message>
    <message numerus="yes">
        <source>%n replies · resets %1 · %2 today</source>
        <extracomment>%1 is the time the session&apos;s limit resets, %2 a number of tokens, such as “1.2M tok”.</extracomment>
        <translation>
            <numerusform>%n respuesta · reinicio %1 · %2 hoy</numerusform>
            <numerusform>%n respuestas · reinicio %1 · %2 hoy</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>No session in progress · %1 tokens today</source>
        <extracomment>%1 is a number of tokens, such as “1.2M”.</extracomment>
        <translation>Ninguna sesión en curso · %1 tokens hoy</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>límite</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanal</translation>
    </message>
    <message>
        <source>resets %1</source>
        <extracomment>%1 is when the limit resets: a time to come, such as “in 2h 5m” or “Mon 14:00”.</extracomment>
        <translation>reinicio %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reiniciado</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>en %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>en %1 h %2 min</translation>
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
        <translation>No se puede contactar con el servidor de modelo de este equipo.</translation>
    </message>
    <message>
        <source>The model server&apos;s answer can&apos;t be read.</source>
        <translation>No se puede leer la respuesta del servidor de modelo.</translation>
    </message>
    <message>
        <source>The model server stopped answering.</source>
        <translation>El servidor de modelo dejó de responder.</translation>
    </message>
    <message>
        <source>The model server answered with status %1.</source>
        <extracomment>%1 is an HTTP status number, such as 500.</extracomment>
        <translation>El servidor de modelo respondió con el estado %1.</translation>
    </message>
</context>
<context>
    <name>MailCounter</name>
    <message>
        <source>Inbox zero</source>
        <translation>Bandeja de entrada vacía</translation>
    </message>
    <message>
        <source>Counting…</source>
        <extracomment>The mail tile while it asks the mail program for its unread count.</extracomment>
        <translation>Contando…</translation>
    </message>
    <message>
        <source>%1 is closed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 está cerrado</translation>
    </message>
    <message>
        <source>%1 is open</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 está abierto</translation>
    </message>
    <message>
        <source>No mailbox found</source>
        <translation>No se encontró ningún buzón</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 no está instalado</translation>
    </message>
    <message>
        <source>Can&apos;t count mail</source>
        <translation>No se puede contar el correo</translation>
    </message>
    <message numerus="yes">
        <source>%1 unread</source>
        <extracomment>%1 is the number of unread messages</extracomment>
        <translation>
            <numerusform>%1 sin leer</numerusform>
            <numerusform>%1 sin leer</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail program is closed</source>
        <translation>El programa de correo está cerrado</translation>
    </message>
    <message>
        <source>The mail program is open</source>
        <translation>El programa de correo está abierto</translation>
    </message>
    <message>
        <source>No mail program is installed</source>
        <translation>No hay ningún programa de correo instalado</translation>
    </message>
    <message>
        <source>Unread messages can&apos;t be counted</source>
        <extracomment>Below &quot;Evolution is open&quot;: the program runs, but its unread messages can&apos;t be counted.</extracomment>
        <translation>No se pueden contar los mensajes no leídos</translation>
    </message>
</context>
<context>
    <name>MailWidget</name>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Unread messages in your mail program&apos;s inbox. Click to open it.</source>
        <translation>Mensajes sin leer en la bandeja de entrada de tu programa de correo. Haz clic para abrirlo.</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <source>No data yet.</source>
        <translation>Aún no hay datos.</translation>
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
        <translation>Bolsa</translation>
    </message>
    <message>
        <source>Finnhub API key</source>
        <translation>Clave de API de Finnhub</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>CoinGecko demo key (optional)</source>
        <translation>Clave demo de CoinGecko (opcional)</translation>
    </message>
    <message>
        <source>Only used for the market-cap ranking; a free CoinGecko demo key raises its rate limit.</source>
        <translation>Solo se usa para la clasificación por capitalización; una clave demo gratuita de CoinGecko sube su límite de peticiones.</translation>
    </message>
    <message>
        <source>Prices are for information only and are not investment advice.</source>
        <translation>Los precios son solo informativos y no constituyen asesoramiento de inversión.</translation>
    </message>
    <message>
        <source>Stocks use your own free key, saved in your keyring.</source>
        <translation>La bolsa usa tu propia clave gratuita, guardada en tu llavero.</translation>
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
        <translation>Consíguela en %1</translation>
    </message>
</context>
<context>
    <name>MeetingLink</name>
    <message>
        <source>Join the meeting</source>
        <translation>Unirse a la reunión</translation>
    </message>
    <message>
        <source>Join on %1</source>
        <extracomment>%1 is the name of a video-meeting service, such as Zoom or Teams.</extracomment>
        <translation>Unirse mediante %1</translation>
    </message>
</context>
<context>
    <name>MeetingReminders</name>
    <message>
        <source>Upcoming event</source>
        <translation>Próximo evento</translation>
    </message>
    <message>
        <source>Starts at %1 · Join on %2</source>
        <extracomment>%1 is the event&apos;s start time, %2 the name of a video-meeting service such as Zoom.</extracomment>
        <translation>Empieza a las %1 · Unirse mediante %2</translation>
    </message>
    <message>
        <source>Starts at %1</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Empieza a las %1</translation>
    </message>
    <message>
        <source>Starts at %1 · Join the meeting</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Empieza a las %1 · Unirse a la reunión</translation>
    </message>
</context>
<context>
    <name>MicMuteWidget</name>
    <message>
        <source>No sound server is running</source>
        <translation>No hay ningún servidor de sonido en marcha</translation>
    </message>
    <message>
        <source>Unmute the microphone</source>
        <translation>Activar el micrófono</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Silenciar el micrófono</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>On · %1%</source>
        <extracomment>%1 is the microphone&apos;s volume in percent.</extracomment>
        <translation>Activo · %1 %</translation>
    </message>
</context>
<context>
    <name>MirroringModel</name>
    <message>
        <source>No display by cable</source>
        <translation>Sin pantalla</translation>
    </message>
    <message>
        <source>1 display</source>
        <translation>1 pantalla</translation>
    </message>
    <message numerus="yes">
        <source>%n displays</source>
        <translation>
            <numerusform>%n pantalla</numerusform>
            <numerusform>%n pantallas</numerusform>
        </translation>
    </message>
    <message>
        <source>Mirroring · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Duplicando · %1</translation>
    </message>
    <message>
        <source>Extended · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Extendido · %1</translation>
    </message>
    <message>
        <source>Can&apos;t switch: this desktop offers no display configuration service</source>
        <translation>No se puede cambiar: este escritorio no ofrece ningún servicio de configuración de pantallas</translation>
    </message>
    <message>
        <source>Can&apos;t mirror: the displays share no resolution</source>
        <translation>No se puede duplicar: las pantallas no comparten ninguna resolución</translation>
    </message>
    <message>
        <source>The display configuration service did not answer</source>
        <translation>El servicio de configuración de pantallas no respondió</translation>
    </message>
    <message>
        <source>The display configuration service refused the change</source>
        <translation>El servicio de configuración de pantallas rechazó el cambio</translation>
    </message>
</context>
<context>
    <name>MirroringWidget</name>
    <message>
        <source>Screen Mirroring</source>
        <translation>Duplicar pantalla</translation>
    </message>
    <message>
        <source>Extend the desktop again</source>
        <translation>Volver a extender el escritorio</translation>
    </message>
    <message>
        <source>Mirror this screen on the connected display</source>
        <translation>Duplicar esta pantalla en la pantalla conectada</translation>
    </message>
    <message>
        <source>Mirror to a wireless display (Wi-Fi) in the display settings</source>
        <translation>Duplicar en una pantalla inalámbrica (Wi-Fi) en la configuración de pantallas</translation>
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
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Luna creciente</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Gibosa creciente</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Gibosa menguante</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Luna menguante</translation>
    </message>
</context>
<context>
    <name>MoonPhaseModel</name>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1 % iluminada</translation>
    </message>
</context>
<context>
    <name>MoveGrip</name>
    <message>
        <source>Drag to move Tamsel</source>
        <translation>Arrastra para mover Tamsel</translation>
    </message>
</context>
<context>
    <name>NetworkInfoService</name>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>With a VPN on, you see the VPN&apos;s address and country.</source>
        <translation>Con una VPN activa, ves la dirección y el país de la VPN.</translation>
    </message>
    <message>
        <source>Your address comes from the trace page at %1/cdn-cgi/trace.</source>
        <extracomment>%1 is a web server&apos;s host name; the whole is its web address.</extracomment>
        <translation>Tu dirección viene de la página de trace de %1/cdn-cgi/trace.</translation>
    </message>
    <message>
        <source>Your address comes from Cloudflare&apos;s trace page at www.cloudflare.com/cdn-cgi/trace.</source>
        <translation>Tu dirección viene de la página de trace de Cloudflare, www.cloudflare.com/cdn-cgi/trace.</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network speed (all interfaces)</source>
        <translation>Velocidad de red (todas las interfaces)</translation>
    </message>
</context>
<context>
    <name>NextMeetingModel</name>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes: the time until the meeting.</extracomment>
        <translation>en %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes: the time until the meeting.</extracomment>
        <translation>en %1 min</translation>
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
        <translation>Próxima reunión</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>No hay más reuniones hoy</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Quick Note</source>
        <translation>Nota rápida</translation>
    </message>
</context>
<context>
    <name>NotificationsSettings</name>
    <message>
        <source>Meetings</source>
        <translation>Reuniones</translation>
    </message>
    <message>
        <source>Remind me 5 minutes before, with a Join button</source>
        <translation>Avisarme 5 minutos antes, con un botón Unirse</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Beber agua</translation>
    </message>
    <message>
        <source>Remind me to drink</source>
        <translation>Recordarme beber</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Cada %n minuto</numerusform>
            <numerusform>Cada %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n glasses</source>
        <translation>
            <numerusform>Objetivo diario: %n vaso</numerusform>
            <numerusform>Objetivo diario: %n vasos</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.</source>
        <translation>Los recordatorios llegan entre las 9:00 y las 21:00 mientras el widget Beber agua está en la barra, y paran cuando alcanzas tu objetivo.</translation>
    </message>
    <message>
        <source>Remind me to charge my devices before trips</source>
        <translation>Recordarme cargar los dispositivos antes de un viaje</translation>
    </message>
    <message>
        <source>Warn when below %1%</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Avisar por debajo del %1 %</translation>
    </message>
    <message>
        <source>Remind me %1 before I need to leave</source>
        <extracomment>%1 is a duration, such as “30 min” or “1 hour”.</extracomment>
        <translation>Avisarme %1 antes de tener que salir</translation>
    </message>
    <message>
        <source>For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.</source>
        <translation>Para eventos con una dirección, Tamsel calcula cuándo debes salir, contando 30 minutos para llegar, y te dice qué dispositivos cargar. Usa tus calendarios.</translation>
    </message>
    <message>
        <source>Send Test Alert</source>
        <translation>Enviar aviso de prueba</translation>
    </message>
    <message>
        <source>iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.</source>
        <translation>Las baterías de iPhone, iPad y Apple Watch se leen por Wi-Fi desde un iPhone de confianza de este equipo, y las de auriculares y otros accesorios por Bluetooth. Activa el widget Baterías de dispositivos y haz clic en él para ver los pasos.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Baterías de dispositivos</translation>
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
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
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
        <translation>Sin reproducción</translation>
    </message>
    <message>
        <source>Music player or Spotify</source>
        <translation>Reproductor de música o Spotify</translation>
    </message>
</context>
<context>
    <name>ParcelDelivery</name>
    <message>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>No recent updates</source>
        <translation>Sin novedades recientes</translation>
    </message>
    <message>
        <source>In transit</source>
        <translation>En tránsito</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Listo para recoger</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>En reparto</translation>
    </message>
    <message>
        <source>Not found yet</source>
        <translation>Aún no encontrado</translation>
    </message>
    <message>
        <source>Delivery attempt failed</source>
        <translation>Intento de entrega fallido</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <source>Label created</source>
        <translation>Etiqueta creada</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, such as “Mon 6 May”.
----------
%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>previsto %1</translation>
    </message>
</context>
<context>
    <name>ParcelForm</name>
    <message>
        <source>Adding…</source>
        <translation>Añadiendo…</translation>
    </message>
    <message>
        <source>Tracking number</source>
        <translation>Número de seguimiento</translation>
    </message>
    <message>
        <source>What is it? e.g. New headphones</source>
        <translation>¿Qué es? p. ej. Auriculares nuevos</translation>
    </message>
</context>
<context>
    <name>ParcelService</name>
    <message>
        <source>Parcel is unreachable</source>
        <translation>No se puede contactar con Parcel</translation>
    </message>
    <message>
        <source>Check your Parcel API key</source>
        <translation>Revisa tu clave de API de Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>No hay envíos activos</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 se ha entregado.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Listo para recoger</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 está esperando a que lo recojas.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>En reparto</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 llega hoy.</translation>
    </message>
    <message>
        <source>Add your Parcel API key first.</source>
        <translation>Añade primero tu clave de API de Parcel.</translation>
    </message>
    <message>
        <source>Parcel is unreachable.</source>
        <translation>No se puede contactar con Parcel.</translation>
    </message>
    <message>
        <source>Parcel didn&apos;t accept it.</source>
        <translation>Parcel no lo aceptó.</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>Not available yet</source>
        <translation>Aún no disponible</translation>
    </message>
</context>
<context>
    <name>PlacementDetail</name>
    <message>
        <source>Sits just above the desktop&apos;s dock.</source>
        <translation>Justo encima del dock del escritorio.</translation>
    </message>
    <message>
        <source>Just below the top panel at the top of the screen.</source>
        <translation>Justo debajo del panel superior, arriba de la pantalla.</translation>
    </message>
    <message>
        <source>Along the left edge; widgets arrange themselves in columns.</source>
        <translation>A lo largo del borde izquierdo; los widgets se ordenan en columnas.</translation>
    </message>
    <message>
        <source>Along the right edge; widgets arrange themselves in columns.</source>
        <translation>A lo largo del borde derecho; los widgets se ordenan en columnas.</translation>
    </message>
    <message>
        <source>Floats freely — drag it anywhere by its grip.</source>
        <translation>Flota libre — arrástrala a cualquier sitio por su asa.</translation>
    </message>
    <message>
        <source>Floats freely, and you resize it by dragging its edges.</source>
        <translation>Flota libre y cambias su tamaño arrastrando sus bordes.</translation>
    </message>
    <message>
        <source>Takes the dock&apos;s place at the bottom edge — set the dock to hide automatically.</source>
        <translation>Ocupa el lugar del dock en el borde inferior — configura el dock para que se oculte automáticamente.</translation>
    </message>
    <message>
        <source>Bottom of screen</source>
        <translation>Parte inferior de la pantalla</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Borde inferior</translation>
    </message>
    <message>
        <source>Sits at the bottom of the screen, above any panel there.</source>
        <translation>En la parte inferior de la pantalla, encima de cualquier panel.</translation>
    </message>
    <message>
        <source>Sits on the screen&apos;s very bottom edge, covering any panel there.</source>
        <translation>Justo en el borde inferior de la pantalla, tapando cualquier panel.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <extracomment>%1 is a number: the new profile&apos;s place in the list.</extracomment>
        <translation>Perfil %1</translation>
    </message>
</context>
<context>
    <name>ProfilesSettings</name>
    <message>
        <source>Each profile remembers its widgets, their order, and the bar&apos;s position, style and size. Changes are saved into the active profile when you switch. Switch quickly from the tray icon.</source>
        <translation>Cada perfil recuerda sus widgets, su orden y la posición, el estilo y el tamaño de la barra. Los cambios se guardan en el perfil activo al cambiar. Cambia rápido desde el icono de la bandeja.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nuevo perfil</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Change color</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Eliminar proyecto</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Remove step</source>
        <translation>Quitar paso</translation>
    </message>
    <message>
        <source>Next step…</source>
        <translation>Siguiente paso…</translation>
    </message>
</context>
<context>
    <name>ProjectRules</name>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>%1 is how many steps are done, %2 how many there are, %3 the percentage done.</extracomment>
        <translation>%1 de %2 · %3</translation>
    </message>
</context>
<context>
    <name>ProjectsEditor</name>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add what you&apos;re working on and its steps. Each step you check off moves the project forward; without steps, use the slider.</source>
        <translation>Añade en qué trabajas y sus pasos. Cada paso que marcas hace avanzar el proyecto; sin pasos, usa el control deslizante.</translation>
    </message>
</context>
<context>
    <name>ProjectsEditorModel</name>
    <message>
        <source>Add a step…</source>
        <translation>Añadir un paso…</translation>
    </message>
    <message>
        <source>Add another step…</source>
        <translation>Añadir otro paso…</translation>
    </message>
</context>
<context>
    <name>ProjectsTile</name>
    <message>
        <source>No next step</source>
        <translation>Sin siguiente paso</translation>
    </message>
    <message>
        <source>Add a project</source>
        <translation>Añade un proyecto</translation>
    </message>
    <message>
        <source>All projects done</source>
        <translation>Todos los proyectos terminados</translation>
    </message>
</context>
<context>
    <name>ProjectsWidget</name>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Your projects — click to update progress and next steps</source>
        <translation>Tus proyectos — haz clic para actualizar el avance y los siguientes pasos</translation>
    </message>
</context>
<context>
    <name>QRCodePanel</name>
    <message>
        <source>Copy a link or some text, or type it below.</source>
        <translation>Copia un enlace o un texto, o escríbelo abajo.</translation>
    </message>
    <message>
        <source>Link or text</source>
        <translation>Enlace o texto</translation>
    </message>
</context>
<context>
    <name>QRCodeWidget</name>
    <message>
        <source>QR Code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Del portapapeles</translation>
    </message>
    <message>
        <source>Turn the copied link or text into a QR code to scan with your phone</source>
        <translation>Convierte el enlace o texto copiado en un código QR para escanearlo con el móvil</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Write a note</source>
        <translation>Escribe una nota</translation>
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
        <translation>Una nota rápida que se guarda sola</translation>
    </message>
</context>
<context>
    <name>QuickSendModel</name>
    <message>
        <source>Couldn&apos;t send. Check that a mail app is set up to open email links.</source>
        <translation>No se pudo enviar. Comprueba que hay una app de correo configurada para abrir enlaces de correo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send. Check that an app for text messages (sms: links) is installed, and that the recipient is a phone number.</source>
        <translation>No se pudo enviar. Comprueba que hay instalada una app de SMS (enlaces sms:) y que el destinatario es un número de teléfono.</translation>
    </message>
    <message>
        <source>Handed to your mail app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Pasado a tu programa de correo: envíalo desde allí. Destinatario: %1</translation>
    </message>
    <message>
        <source>Handed to your phone app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Pasado a tu app de teléfono: envíalo desde allí. Destinatario: %1</translation>
    </message>
</context>
<context>
    <name>QuickSendView</name>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>To: name, phone number or email</source>
        <translation>Para: nombre, teléfono o correo</translation>
    </message>
    <message>
        <source>Add people to your desktop&apos;s address book (Contacts) to get suggestions.</source>
        <translation>Añade personas a la libreta de direcciones del escritorio (Contactos) para ver sugerencias.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>QuickSendWidget</name>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Message or email</source>
        <translation>Mensaje o correo</translation>
    </message>
    <message>
        <source>Send a quick message or email</source>
        <translation>Envía un mensaje o correo rápido</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Keep Awake — the display won&apos;t sleep</source>
        <translation>Mantener activo — la pantalla no se suspende</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Ocultar iconos del escritorio</translation>
    </message>
    <message>
        <source>Dark Mode can be switched here on GNOME and KDE Plasma; on this desktop, use its appearance settings</source>
        <translation>El modo oscuro se puede cambiar aquí en GNOME y KDE Plasma; en este escritorio, usa su configuración de apariencia</translation>
    </message>
    <message>
        <source>Desktop icons can be hidden here on Xfce only</source>
        <translation>Los iconos del escritorio solo se pueden ocultar aquí en Xfce</translation>
    </message>
</context>
<context>
    <name>RecentPhotosWidget</name>
    <message>
        <source>Recent Photos</source>
        <translation>Fotos recientes</translation>
    </message>
    <message>
        <source>No photos yet</source>
        <translation>Aún no hay fotos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the photo&apos;s number, %2 how many photos there are.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Your latest photos — click to open the Pictures folder</source>
        <translation>Tus últimas fotos — haz clic para abrir la carpeta Imágenes</translation>
    </message>
    <message>
        <source>Can&apos;t read Pictures</source>
        <translation>No se puede leer Imágenes</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Show My Photos</source>
        <translation>Mostrar mis fotos</translation>
    </message>
</context>
<context>
    <name>ReminderListView</name>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Nothing left to do.</source>
        <translation>No queda nada por hacer.</translation>
    </message>
    <message>
        <source>Mark as completed</source>
        <translation>Marcar como completado</translation>
    </message>
    <message>
        <source>New reminder, press Enter</source>
        <translation>Nuevo recordatorio, pulsa Intro</translation>
    </message>
    <message>
        <source>Open Calendar App</source>
        <translation>Abrir aplicación de calendario</translation>
    </message>
</context>
<context>
    <name>RemindersModel</name>
    <message>
        <source>All done</source>
        <translation>Todo hecho</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>RemindersWidget</name>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Your reminders · click to see and complete them</source>
        <translation>Tus recordatorios · haz clic para verlos y completarlos</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Capture part of the screen</source>
        <translation>Capturar parte de la pantalla</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Capture a window</source>
        <translation>Capturar una ventana</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Capture the entire screen</source>
        <translation>Capturar toda la pantalla</translation>
    </message>
</context>
<context>
    <name>SettingEnums</name>
    <message>
        <source>Top of screen</source>
        <translation>Arriba de la pantalla</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Borde izquierdo</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Borde derecho</translation>
    </message>
    <message>
        <source>Free — drag it anywhere</source>
        <translation>Libre — arrástrala a cualquier sitio</translation>
    </message>
    <message>
        <source>Free — drag and resize</source>
        <translation>Libre — arrastrar y redimensionar</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafito</translation>
    </message>
    <message>
        <source>Shrink the bar</source>
        <translation>Reducir la barra</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Most traded on %1</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Más negociadas en %1</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Capitalización</translation>
    </message>
    <message>
        <source>Above the dock</source>
        <translation>Encima del dock</translation>
    </message>
    <message>
        <source>Bottom edge (dock hidden)</source>
        <translation>Borde inferior (dock oculto)</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Widget Options</source>
        <translation>Opciones de widgets</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Apps favoritas</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Uso de IA</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Startup, where the bar sits, and keyboard shortcuts.</source>
        <translation>Inicio, posición de la barra y atajos de teclado.</translation>
    </message>
    <message>
        <source>Style, accent color and size of the bar.</source>
        <translation>Estilo, color de acento y tamaño de la barra.</translation>
    </message>
    <message>
        <source>Click a widget to add it to your bar or remove it.</source>
        <translation>Haz clic en un widget para añadirlo a tu barra o quitarlo.</translation>
    </message>
    <message>
        <source>The order of your widgets, and their settings.</source>
        <translation>El orden de tus widgets y su configuración.</translation>
    </message>
    <message>
        <source>The apps in the Favorite Apps widget.</source>
        <translation>Las apps del widget Apps favoritas.</translation>
    </message>
    <message>
        <source>Different sets of widgets for work, home or travel.</source>
        <translation>Distintos grupos de widgets para el trabajo, la casa o los viajes.</translation>
    </message>
    <message>
        <source>Stocks and crypto data sources.</source>
        <translation>Fuentes de datos de bolsa y cripto.</translation>
    </message>
    <message>
        <source>Plan limits and API spending for your AI tools.</source>
        <translation>Límites de plan y gasto de API de tus herramientas de IA.</translation>
    </message>
    <message>
        <source>Meeting, water and battery reminders.</source>
        <translation>Recordatorios de reuniones, agua y batería.</translation>
    </message>
    <message>
        <source>Version, help and data sources.</source>
        <translation>Versión, ayuda y fuentes de datos.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Tamsel Settings</source>
        <translation>Configuración de Tamsel</translation>
    </message>
</context>
<context>
    <name>SeventeenTrackService</name>
    <message>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 se ha entregado.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Listo para recoger</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 está esperando a que lo recojas.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>En reparto</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 llega hoy.</translation>
    </message>
    <message>
        <source>Add your 17TRACK key first.</source>
        <translation>Añade primero tu clave de 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK is unreachable.</source>
        <translation>No se puede contactar con 17TRACK.</translation>
    </message>
    <message>
        <source>Check your 17TRACK key.</source>
        <translation>Revisa tu clave de 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK didn&apos;t accept that number.</source>
        <translation>17TRACK no aceptó ese número.</translation>
    </message>
</context>
<context>
    <name>SiteMonitor</name>
    <message>
        <source>%1 is down</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 está caído</translation>
    </message>
    <message>
        <source>Tamsel couldn&apos;t reach %1. It checks again every 5 minutes.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Tamsel no pudo contactar con %1. Vuelve a comprobarlo cada 5 minutos.</translation>
    </message>
    <message>
        <source>%1 is back up</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 vuelve a funcionar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Error %1</source>
        <extracomment>%1 is an HTTP status number, such as 503.</extracomment>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Inaccesible</translation>
    </message>
    <message numerus="yes">
        <source>%n down</source>
        <translation>
            <numerusform>%n caído</numerusform>
            <numerusform>%n caídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n up</source>
        <translation>
            <numerusform>Activo: %n</numerusform>
            <numerusform>Todos activos: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <extracomment>%1 is the time of the last check.</extracomment>
        <translation>Comprobado %1</translation>
    </message>
</context>
<context>
    <name>SiteStatusPanel</name>
    <message>
        <source>Site Status</source>
        <translation>Estado de sitios</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address.</source>
        <translation>Eso no es una dirección web.</translation>
    </message>
    <message>
        <source>Checked every 5 minutes; you get a notification when a site goes down.</source>
        <translation>Se comprueban cada 5 minutos; recibes una notificación cuando un sitio se cae.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
</context>
<context>
    <name>SiteStatusWidget</name>
    <message>
        <source>Site Status</source>
        <translation>Estado de sitios</translation>
    </message>
    <message>
        <source>Add a site to watch</source>
        <translation>Añade un sitio que vigilar</translation>
    </message>
    <message>
        <source>Watches your websites and tells you when one goes down · click to add sites</source>
        <translation>Vigila tus sitios web y te avisa cuando uno se cae · haz clic para añadir sitios</translation>
    </message>
</context>
<context>
    <name>SourceChooser</name>
    <message>
        <source>How do you want to track deliveries?</source>
        <translation>¿Cómo quieres seguir tus envíos?</translation>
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
        <translation>Tus envíos de la app Parcel, actualizados automáticamente.</translation>
    </message>
    <message>
        <source>I have a 17TRACK account</source>
        <translation>Tengo una cuenta de 17TRACK</translation>
    </message>
    <message>
        <source>Add tracking numbers here; 17TRACK finds the carrier and updates the status. Free for 200 deliveries.</source>
        <translation>Añade aquí números de seguimiento; 17TRACK encuentra el transportista y actualiza el estado. Gratis para 200 envíos.</translation>
    </message>
    <message>
        <source>Just my tracking numbers</source>
        <translation>Solo mis números de seguimiento</translation>
    </message>
    <message>
        <source>No account. Keep your tracking numbers here and open each carrier&apos;s tracking page with one click.</source>
        <translation>Sin cuenta. Guarda aquí tus números de seguimiento y abre la página de seguimiento del transportista con un clic.</translation>
    </message>
</context>
<context>
    <name>SpeedWidget</name>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Bajada</translation>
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
        <translation>Haz clic para ver todos los detalles del sistema</translation>
    </message>
</context>
<context>
    <name>StockSearchPanel</name>
    <message>
        <source>Company or symbol, e.g. Tesla or TSLA</source>
        <translation>Empresa o símbolo, p. ej. Tesla o TSLA</translation>
    </message>
</context>
<context>
    <name>StockSymbolsPicker</name>
    <message>
        <source>Add Stock</source>
        <translation>Añadir valor</translation>
    </message>
    <message>
        <source>Each Stocks widget shows 4 stocks. You can add up to 4 Stocks widgets, each anywhere on the bar:</source>
        <translation>Cada widget de Bolsa muestra 4 valores. Puedes añadir hasta 4 widgets de Bolsa, cada uno en cualquier lugar de la barra:</translation>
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
        <translation>Añadir un valor</translation>
    </message>
</context>
<context>
    <name>StocksPanel</name>
    <message>
        <source>Stocks</source>
        <translation>Bolsa</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a stock symbol, such as AAPL.</extracomment>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Add a stock: name or symbol</source>
        <translation>Añadir un valor: nombre o símbolo</translation>
    </message>
</context>
<context>
    <name>StocksPanelModel</name>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>StocksService</name>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Add your Finnhub key</source>
        <translation>Añade tu clave de Finnhub</translation>
    </message>
    <message>
        <source>Add symbols</source>
        <translation>Añade símbolos</translation>
    </message>
    <message>
        <source>No data — check the key and symbols</source>
        <translation>Sin datos — revisa la clave y los símbolos</translation>
    </message>
    <message>
        <source>Data: Finnhub · US stocks and ETFs on the free plan · 4 stocks per widget</source>
        <translation>Datos: Finnhub · acciones y ETF de EE. UU. en el plan gratuito · 4 valores por widget</translation>
    </message>
</context>
<context>
    <name>StocksWidget</name>
    <message>
        <source>Stocks</source>
        <translation>Bolsa</translation>
    </message>
    <message>
        <source>Click to add or remove stocks</source>
        <translation>Haz clic para añadir o quitar valores</translation>
    </message>
</context>
<context>
    <name>StocksWidgetModel</name>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>StopwatchWidget</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>StorageModel</name>
    <message>
        <source>%1 free</source>
        <extracomment>%1 is an amount of disk space, such as “120 GB”.</extracomment>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>%1 is the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>de %1</translation>
    </message>
</context>
<context>
    <name>StorageWidget</name>
    <message>
        <source>Storage unavailable</source>
        <translation>Almacenamiento no disponible</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Space used on your system disk — click for disk usage</source>
        <translation>Espacio usado en el disco del sistema — haz clic para ver el uso del disco</translation>
    </message>
</context>
<context>
    <name>SuggestedAppsView</name>
    <message>
        <source>No suggestions yet — Tamsel learns as you use your computer.</source>
        <translation>Aún no hay sugerencias — Tamsel aprende mientras usas el equipo.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>SunModel</name>
    <message>
        <source>No sunrise or sunset today</source>
        <translation>Hoy no hay amanecer ni atardecer</translation>
    </message>
    <message>
        <source>Today, from sunrise to sunset</source>
        <translation>Hoy, del amanecer al atardecer</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1 % iluminada</translation>
    </message>
    <message>
        <source>Tonight: %1, from sunset to sunrise</source>
        <extracomment>%1 is the moon phase&apos;s name, such as “Waxing Crescent”.</extracomment>
        <translation>Esta noche: %1, del atardecer al amanecer</translation>
    </message>
</context>
<context>
    <name>SystemDetailMonitor</name>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>%1 cores · %2 performance + %3 efficiency</source>
        <extracomment>%1 is the number of CPU cores; %2 and %3 the numbers of performance and efficiency cores.</extracomment>
        <translation>%1 núcleos · %2 de rendimiento + %3 de eficiencia</translation>
    </message>
    <message numerus="yes">
        <source>%n cores</source>
        <translation>
            <numerusform>%n núcleo</numerusform>
            <numerusform>%n núcleos</numerusform>
        </translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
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
        <translation>Carga %1 · Activo %2</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the memory in use, %2 the total, such as “8 GB”.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambio</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <extracomment>%1 is the free disk space, %2 the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>%1 libres de %2</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Con batería</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n ciclo</numerusform>
            <numerusform>%n ciclos</numerusform>
        </translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Procesos principales</translation>
    </message>
    <message>
        <source>CPU · Memory</source>
        <translation>CPU · Memoria</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Midiendo…</translation>
    </message>
    <message>
        <source>Open System Monitor</source>
        <translation>Abrir Monitor del sistema</translation>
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
        <translation>Núcleo</translation>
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
        <translation>CPU, memoria y batería · haz clic para todas las estadísticas</translation>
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
        <translation>Todo hecho</translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>Todos</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Add a todo and press Enter</source>
        <translation>Añade una tarea y pulsa Intro</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Borrar completadas</translation>
    </message>
</context>
<context>
    <name>TodosWidget</name>
    <message>
        <source>Todos</source>
        <translation>Tareas</translation>
    </message>
</context>
<context>
    <name>TranslatePanel</name>
    <message>
        <source>Translate needs an offline translation engine (apertium) and a language pair installed.</source>
        <translation>Traducir necesita un motor de traducción sin conexión (apertium) y un par de idiomas instalados.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <translation>Copiar traducción</translation>
    </message>
</context>
<context>
    <name>TranslatePanelModel</name>
    <message>
        <source>Couldn&apos;t translate: %1</source>
        <extracomment>%1 is the error message of the translation engine, a whole sentence.</extracomment>
        <translation>No se pudo traducir: %1</translation>
    </message>
</context>
<context>
    <name>TranslateWidget</name>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Translate the copied text on this computer, offline</source>
        <translation>Traduce el texto copiado en este equipo, sin conexión</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Show / Hide Tamsel</source>
        <translation>Mostrar / ocultar Tamsel</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Add Widgets…</source>
        <translation>Añadir widgets…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Salir de Tamsel</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Nuevo perfil con la disposición actual</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Gestionar perfiles…</translation>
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
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Charge these before you leave</source>
        <translation>Cárgalos antes de salir</translation>
    </message>
</context>
<context>
    <name>TripBatteryAlerts</name>
    <message>
        <source>Dinner with friends</source>
        <translation>Cena con amigos</translation>
    </message>
    <message>
        <source>Your event</source>
        <translation>Tu evento</translation>
    </message>
    <message>
        <source>Charge your %1</source>
        <extracomment>%1 is a list of device names, such as “iPhone and AirPods”.</extracomment>
        <translation>Carga tus dispositivos: %1</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Test alert from Tamsel. Battery: %1.</source>
        <extracomment>%1 is a list of devices with their charge, such as “iPhone 42%”.</extracomment>
        <translation>Aviso de prueba de Tamsel. Batería: %1.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3. Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 a list of devices with their charge.</extracomment>
        <translation>Sal hacia las %1 para «%2» a las %3. Batería: %4.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3 (about %4 min away). Battery: %5.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 the travel time in minutes, %5 a list of devices with their charge.</extracomment>
        <translation>Sal hacia las %1 para «%2» a las %3 (a unos %4 min). Batería: %5.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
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
        <translation>%1 en %2 · salida %3</translation>
    </message>
    <message>
        <source>Charge your devices</source>
        <translation>Carga tus dispositivos</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2. Battery: %3.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 a list of devices with their charge.</extracomment>
        <translation>Sal hacia las %1 para tu evento de las %2. Batería: %3.</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2 (about %3 min away). Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 the travel time in minutes, %4 a list of devices with their charge.</extracomment>
        <translation>Sal hacia las %1 para tu evento de las %2 (a unos %3 min). Batería: %4.</translation>
    </message>
</context>
<context>
    <name>UVIndexModel</name>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderado</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremo</translation>
    </message>
    <message>
        <source>No UV data</source>
        <translation>Sin datos UV</translation>
    </message>
    <message>
        <source>UV · %1</source>
        <extracomment>%1 is the UV level&apos;s name, such as “Moderate”.</extracomment>
        <translation>UV · %1</translation>
    </message>
    <message>
        <source>Peak %1 · %2</source>
        <extracomment>%1 is the day&apos;s highest UV index, a number; %2 the time it is reached.</extracomment>
        <translation>Máximo %1 · %2</translation>
    </message>
</context>
<context>
    <name>UVIndexWidget</name>
    <message>
        <source>Clear-sky UV index for your weather city, from MET Norway · sun protection is advised from 3</source>
        <translation>Índice UV con cielo despejado para tu ciudad del tiempo, de MET Norway · se aconseja protección solar desde 3</translation>
    </message>
</context>
<context>
    <name>UnitCatalogue</name>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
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
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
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
        <translation>No hay ninguna VPN configurada en este equipo. Añade una en la configuración de red o instala la app de tu proveedor de VPN.</translation>
    </message>
    <message>
        <source>Some VPN apps only connect from their own app.</source>
        <translation>Algunas VPN solo se conectan desde su propia app.</translation>
    </message>
    <message>
        <source>VPN Settings…</source>
        <translation>Configuración de VPN…</translation>
    </message>
</context>
<context>
    <name>VPNService</name>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Desconectando…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sin conectar</translation>
    </message>
    <message>
        <source>Work VPN</source>
        <translation>VPN del trabajo</translation>
    </message>
    <message>
        <source>No VPN set up</source>
        <translation>Ninguna VPN configurada</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
</context>
<context>
    <name>VPNWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connect or disconnect the VPNs set up on this computer · click for all of them</source>
        <translation>Conecta o desconecta las VPN configuradas en este equipo · haz clic para verlas todas</translation>
    </message>
</context>
<context>
    <name>VoiceMemoRecorder</name>
    <message>
        <source>Saved · %1</source>
        <extracomment>%1 is the recording&apos;s length, such as “0:42”.</extracomment>
        <translation>Guardado · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>No se pudo empezar a grabar</translation>
    </message>
    <message>
        <source>No microphone access</source>
        <translation>Sin acceso al micrófono</translation>
    </message>
    <message>
        <source>Click to record</source>
        <translation>Grabar</translation>
    </message>
</context>
<context>
    <name>VoiceMemoWidget</name>
    <message>
        <source>Record a voice memo</source>
        <translation>Grabar una nota de voz</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>Show recordings in the file manager</source>
        <translation>Mostrar las grabaciones en el gestor de archivos</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Detener y guardar</translation>
    </message>
</context>
<context>
    <name>VolumeMixer</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Open Spotify or your music player to set its volume here, separately from the system volume.</source>
        <translation>Abre Spotify o tu reproductor para ajustar aquí su volumen, aparte del volumen del sistema.</translation>
    </message>
    <message>
        <source>Music app volumes change only that app — a call in Zoom or another app keeps its volume.</source>
        <translation>El volumen de una app de música solo cambia esa app — una llamada en Zoom u otra app mantiene su volumen.</translation>
    </message>
</context>
<context>
    <name>WaterTracker</name>
    <message>
        <source>Time for some water</source>
        <translation>Es hora de beber agua</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n glasses</source>
        <extracomment>%1 is how many glasses were drunk today; %n is the daily goal.</extracomment>
        <translation>
            <numerusform>%1 de %n vaso</numerusform>
            <numerusform>%1 de %n vasos</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal reached today</source>
        <translation>Objetivo de hoy cumplido</translation>
    </message>
    <message>
        <source>Next reminder %1</source>
        <extracomment>%1 is the time of the next reminder.</extracomment>
        <translation>Próximo aviso %1</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Recordatorios desactivados</translation>
    </message>
    <message>
        <source>Glass %1 of %2 today. Click + on the Drink Water widget when you&apos;ve had it.</source>
        <extracomment>%1 is the glass&apos;s number today, %2 the daily goal in glasses.</extracomment>
        <translation>Vaso %1 de %2 hoy. Haz clic en + en el widget Beber agua cuando te lo hayas bebido.</translation>
    </message>
</context>
<context>
    <name>WaterWidget</name>
    <message>
        <source>Remove a Glass</source>
        <translation>Quitar un vaso</translation>
    </message>
    <message>
        <source>Start Today Over</source>
        <translation>Empezar el día de nuevo</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>I drank a glass of water</source>
        <translation>Me he bebido un vaso de agua</translation>
    </message>
</context>
<context>
    <name>WeatherCityPicker</name>
    <message>
        <source>Weather city</source>
        <translation>Ciudad del tiempo</translation>
    </message>
    <message>
        <source>Choose a city</source>
        <translation>Elige una ciudad</translation>
    </message>
    <message>
        <source>Search for a city</source>
        <translation>Buscar una ciudad</translation>
    </message>
</context>
<context>
    <name>WeatherContent</name>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Datos del tiempo de MET Norway</translation>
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
        <translation>Viento</translation>
    </message>
    <message>
        <source>%1 wind</source>
        <extracomment>%1 is a compass point, as in “NE wind”.</extracomment>
        <translation>Viento %1</translation>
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
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Set a city</source>
        <translation>Elige una ciudad</translation>
    </message>
    <message>
        <source>City not found</source>
        <translation>Ciudad no encontrada</translation>
    </message>
    <message>
        <source>Weather offline</source>
        <translation>Tiempo sin conexión</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Weather data from MET Norway · click to refresh</source>
        <translation>Datos del tiempo de MET Norway · haz clic para actualizar</translation>
    </message>
</context>
<context>
    <name>WebSearchPanel</name>
    <message>
        <source>Search the web</source>
        <translation>Buscar en la web</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>WebSearchWidget</name>
    <message>
        <source>Search the web…</source>
        <translation>Buscar en la web…</translation>
    </message>
    <message>
        <source>Search the web in your browser</source>
        <translation>Busca en la web con tu navegador</translation>
    </message>
</context>
<context>
    <name>WeekWidget</name>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>The next 7 days; a dot marks days with events. Click to open your calendar app.</source>
        <translation>Los próximos 7 días; un punto marca los días con eventos. Haz clic para abrir tu aplicación de calendario.</translation>
    </message>
</context>
<context>
    <name>WidgetCategory</name>
    <message>
        <source>Clocks</source>
        <translation>Relojes</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productividad</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Tools &amp; Files</source>
        <translation>Herramientas y archivos</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryController</name>
    <message>
        <source>Add Widgets</source>
        <translation>Añadir widgets</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryGrid</name>
    <message>
        <source>On your bar — click to remove it</source>
        <translation>En tu barra — haz clic para quitarlo</translation>
    </message>
    <message>
        <source>Click to add it to your bar</source>
        <translation>Haz clic para añadirlo a tu barra</translation>
    </message>
    <message>
        <source>No widgets match “%1”.</source>
        <extracomment>%1 is the text typed in the search field.</extracomment>
        <translation>Ningún widget coincide con «%1».</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryView</name>
    <message>
        <source>Profile you&apos;re editing</source>
        <translation>Perfil que estás editando</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Nuevo perfil con la disposición actual</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Gestionar perfiles…</translation>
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
        <translation>Buscar widgets</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Order and Options…</source>
        <translation>Orden y opciones…</translation>
    </message>
    <message numerus="yes">
        <source>%n on your bar · click a widget to add or remove it</source>
        <translation>
            <numerusform>%n en tu barra · haz clic en un widget para añadirlo o quitarlo</numerusform>
            <numerusform>%n en tu barra · haz clic en un widget para añadirlo o quitarlo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Relojes mundiales</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Bolsa</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Cripto Top 5</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Apps favoritas</translation>
    </message>
    <message>
        <source>System Stats</source>
        <translation>Estadísticas del sistema</translation>
    </message>
    <message>
        <source>Network Speed</source>
        <translation>Velocidad de red</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Baterías de dispositivos</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Interruptores rápidos</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Temporizador de enfoque</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Nota rápida</translation>
    </message>
    <message>
        <source>Quick Message / Email</source>
        <translation>Mensaje / correo rápido</translation>
    </message>
    <message>
        <source>Ask (on-device AI)</source>
        <translation>Preguntar (IA local)</translation>
    </message>
    <message>
        <source>Amazon Deliveries</source>
        <translation>Envíos de Amazon</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Estantería de archivos</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historial del portapapeles</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Year Progress</source>
        <translation>Progreso del año</translation>
    </message>
    <message>
        <source>Month Progress</source>
        <translation>Progreso del mes</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Progreso del día</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Beber agua</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Recent Photos</source>
        <translation>Fotos recientes</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Silenciar micrófono</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>ASCII Table</source>
        <translation>Tabla ASCII</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Salida de audio</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Búsqueda web</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Selector de apps</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsión por horas</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Sunrise &amp; Sunset</source>
        <translation>Amanecer y atardecer</translation>
    </message>
    <message>
        <source>CPU Chart</source>
        <translation>Gráfico de CPU</translation>
    </message>
    <message>
        <source>Memory Chart</source>
        <translation>Gráfico de memoria</translation>
    </message>
    <message>
        <source>Network Chart</source>
        <translation>Gráfico de red</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Agenda de hoy</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Próxima reunión</translation>
    </message>
    <message>
        <source>Unread Mail</source>
        <translation>Correo sin leer</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Contacto favorito</translation>
    </message>
    <message>
        <source>Stocks (Compact)</source>
        <translation>Bolsa (compacto)</translation>
    </message>
    <message>
        <source>Flip Clock</source>
        <translation>Reloj de paletas</translation>
    </message>
    <message>
        <source>Analog Clock (White)</source>
        <translation>Reloj analógico (blanco)</translation>
    </message>
    <message>
        <source>Analog Clock (Black)</source>
        <translation>Reloj analógico (negro)</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>Velocidad de bajada</translation>
    </message>
    <message>
        <source>Upload Speed</source>
        <translation>Velocidad de subida</translation>
    </message>
    <message>
        <source>Screen Mirroring</source>
        <translation>Duplicar pantalla</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Hábitos</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Fase lunar</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Estado de la batería</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Uso de IA</translation>
    </message>
    <message>
        <source>Stocks 2</source>
        <translation>Bolsa 2</translation>
    </message>
    <message>
        <source>Stocks 3</source>
        <translation>Bolsa 3</translation>
    </message>
    <message>
        <source>Stocks 4</source>
        <translation>Bolsa 4</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Analog Clock (White, small)</source>
        <translation>Reloj analógico (blanco, pequeño)</translation>
    </message>
    <message>
        <source>Analog Clock (Black, small)</source>
        <translation>Reloj analógico (negro, pequeño)</translation>
    </message>
    <message>
        <source>Day Plan</source>
        <translation>Plan del día</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda (no date)</source>
        <translation>Agenda de hoy (sin fecha)</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Envíos</translation>
    </message>
    <message>
        <source>Your Year</source>
        <translation>Tu año</translation>
    </message>
    <message>
        <source>Project 2</source>
        <translation>Proyecto 2</translation>
    </message>
    <message>
        <source>Project 3</source>
        <translation>Proyecto 3</translation>
    </message>
    <message>
        <source>Project 4</source>
        <translation>Proyecto 4</translation>
    </message>
    <message>
        <source>Project 5</source>
        <translation>Proyecto 5</translation>
    </message>
    <message>
        <source>Project 6</source>
        <translation>Proyecto 6</translation>
    </message>
    <message>
        <source>Daytime</source>
        <translation>Horas de luz</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Índice UV</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Next Holiday</source>
        <translation>Próximo festivo</translation>
    </message>
    <message>
        <source>Site Status</source>
        <translation>Estado de sitios</translation>
    </message>
    <message>
        <source>Dev Tools</source>
        <translation>Herramientas de desarrollo</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Bebidas</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsModel</name>
    <message>
        <source>Follows your stocks</source>
        <translation>Sigue tus valores</translation>
    </message>
    <message>
        <source>Follows your unfinished projects</source>
        <translation>Sigue tus proyectos sin terminar</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <extracomment>%1 is a list of hook file names.</extracomment>
        <translation>Falta: %1</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Aún sin elegir</translation>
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
        <translation>Solo números de seguimiento</translation>
    </message>
    <message>
        <source>The first one set up</source>
        <translation>El primero configurado</translation>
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
        <translation>✓ Se encontraron los dos scripts</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsSettings</name>
    <message>
        <source>On your bar — drag to reorder</source>
        <translation>En tu barra — arrastra para reordenar</translation>
    </message>
    <message>
        <source>No widgets yet — add some on the Widgets page.</source>
        <translation>Aún no hay widgets — añade algunos en la página Widgets.</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Quitar de la barra</translation>
    </message>
    <message>
        <source>Weather and clocks</source>
        <translation>Tiempo y relojes</translation>
    </message>
    <message>
        <source>Reminders list</source>
        <translation>Lista de recordatorios</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Todas las listas</translation>
    </message>
    <message>
        <source>Default length</source>
        <translation>Duración predeterminada</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Turn on Do Not Disturb while the timer runs</source>
        <translation>Activar No molestar mientras corre el temporizador</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb on</source>
        <translation>Script que activa No molestar</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb off</source>
        <translation>Script que desactiva No molestar</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Abrir carpeta de scripts</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Envíos</translation>
    </message>
    <message>
        <source>Track deliveries with</source>
        <translation>Seguir envíos con</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Clave de API de Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Clave de API de 17TRACK</translation>
    </message>
    <message>
        <source>Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier&apos;s tracking page.</source>
        <translation>Parcel muestra los envíos de tu app Parcel. 17TRACK sigue los números de seguimiento que añadas aquí (gratis hasta 200). Sin cuenta, Tamsel guarda tus números de seguimiento y abre la página de seguimiento de cada transportista.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Count unread mail in</source>
        <translation>Contar el correo no leído en</translation>
    </message>
    <message>
        <source>Evolution and Thunderbird count as open while they run; Thunderbird&apos;s own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.</source>
        <translation>Evolution y Thunderbird cuentan como abiertos mientras se ejecutan; el recuento propio de Thunderbird no se puede leer desde fuera. Se busca un Maildir en $MAILDIR, ~/Maildir y ~/.mail.</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Temporizador de enfoque</translation>
    </message>
    <message>
        <source>On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.</source>
        <translation>En GNOME, los dos scripts funcionan sin ningún archivo mientras conserven sus nombres predeterminados: Tamsel cambia No molestar por sí mismo. En otros escritorios, o para ejecutar algo propio, pon un archivo ejecutable con exactamente ese nombre en la carpeta de scripts (~/.config/tamsel/hooks); se ejecuta sin argumentos cuando el temporizador empieza o se detiene.</translation>
    </message>
</context>
<context>
    <name>WidthHandle</name>
    <message>
        <source>Drag to change the width</source>
        <translation>Arrastra para cambiar el ancho</translation>
    </message>
</context>
<context>
    <name>WindowListNote</name>
    <message>
        <source>This desktop doesn&apos;t share its list of windows.</source>
        <translation>Este escritorio no comparte su lista de ventanas.</translation>
    </message>
</context>
<context>
    <name>WorldClockModel</name>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>Add time zones in Settings</source>
        <translation>Añade zonas horarias en Configuración</translation>
    </message>
    <message>
        <source>World Clocks · choose the cities in Settings → General</source>
        <translation>Relojes mundiales · elige las ciudades en Configuración → General</translation>
    </message>
</context>
<context>
    <name>WorldClocksModel</name>
    <message numerus="yes">
        <source>Up to %n cities.</source>
        <translation>
            <numerusform>Hasta %n ciudad.</numerusform>
            <numerusform>Hasta %n ciudades.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares a time zone with a city you already have.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1 comparte zona horaria con una ciudad que ya tienes.</translation>
    </message>
    <message>
        <source>%1: time zone not found.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1: no se encontró la zona horaria.</translation>
    </message>
</context>
<context>
    <name>WorldClocksPicker</name>
    <message>
        <source>Search for a city</source>
        <translation>Buscar una ciudad</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Relojes mundiales</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Añadir ciudad</translation>
    </message>
</context>
<context>
    <name>YourYearWidget</name>
    <message>
        <source>Your Year</source>
        <translation>Tu año</translation>
    </message>
    <message>
        <source>Set your birthday</source>
        <translation>Indica tu cumpleaños</translation>
    </message>
</context>
</TS>
