<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AIProviderAPIs</name>
    <message>
        <source>Credits used on this key</source>
        <translation>Créditos usados com esta chave</translation>
    </message>
    <message>
        <source>of %1 limit</source>
        <extracomment>%1 is an amount of money, such as “$10.00”.</extracomment>
        <translation>de um limite de %1</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Saldo restante</translation>
    </message>
    <message>
        <source>Couldn&apos;t read usage — check the key in Settings → AI Usage</source>
        <translation>Não foi possível ler o uso — confira a chave em Configurações → Uso de IA</translation>
    </message>
    <message>
        <source>Spent this month</source>
        <translation>Gasto este mês</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Use Claude Code or Codex on this computer, or add an API key in Settings → AI Usage.</source>
        <translation>Use o Claude Code ou o Codex neste computador ou adicione uma chave de API em Configurações → Uso de IA.</translation>
    </message>
    <message>
        <source>Claude Code and Codex figures come from their logs on this computer. Claude Code doesn&apos;t record its plan limit, so it shows the tokens in your current 5-hour session. API spending comes from each provider with your own key.</source>
        <translation>Os números do Claude Code e do Codex vêm dos registros deles neste computador. O Claude Code não registra o limite do plano, então mostra os tokens da sua sessão de 5 horas atual. O gasto de API vem de cada provedor com a sua própria chave.</translation>
    </message>
    <message>
        <source>AI Usage Settings…</source>
        <translation>Configurações de uso de IA…</translation>
    </message>
</context>
<context>
    <name>AIUsageSettings</name>
    <message>
        <source>Read automatically</source>
        <translation>Lidos automaticamente</translation>
    </message>
    <message>
        <source>Claude Code — tokens in your current 5-hour session, from its logs on this computer</source>
        <translation>Claude Code — tokens da sua sessão de 5 horas atual, dos registros dele neste computador</translation>
    </message>
    <message>
        <source>Codex — % of your 5-hour and weekly ChatGPT plan limits, from its logs on this computer</source>
        <translation>Codex — % dos limites de 5 horas e semanal do seu plano do ChatGPT, dos registros dele neste computador</translation>
    </message>
    <message>
        <source>Nothing to set up: they appear once you&apos;ve used Claude Code or Codex on this computer. Nothing is sent anywhere.</source>
        <translation>Nada para configurar: eles aparecem assim que você usar o Claude Code ou o Codex neste computador. Nada é enviado a lugar nenhum.</translation>
    </message>
    <message>
        <source>API spending — with your own keys</source>
        <translation>Gasto de API — com suas próprias chaves</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Gemini, and the message limits of the ChatGPT and Claude apps, aren&apos;t published through any official channel, so Tamsel can&apos;t show them.</source>
        <translation>O Gemini e os limites de mensagens dos apps ChatGPT e Claude não são publicados por nenhum canal oficial, então o Tamsel não pode mostrá-los.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Local model server</source>
        <translation>Servidor de modelo local</translation>
    </message>
    <message>
        <source>Ask uses a chat server on this computer. Leave the address empty to look where the common local model servers listen by default. The conversation never leaves this computer.</source>
        <translation>Perguntar usa um servidor de chat neste computador. Deixe o endereço vazio para procurar onde os servidores de modelos locais comuns escutam por padrão. A conversa nunca sai deste computador.</translation>
    </message>
    <message>
        <source>Only a server on this computer can be used: http://127.0.0.1 or http://localhost with its port.</source>
        <translation>Só é possível usar um servidor neste computador: http://127.0.0.1 ou http://localhost com sua porta.</translation>
    </message>
    <message>
        <source>Keys are saved in your keyring and sent only to their own provider, to read your usage. Anthropic and OpenAI need an Admin key, which can read usage and cost reports.</source>
        <translation>As chaves ficam salvas no seu chaveiro e são enviadas só ao respectivo provedor, para ler o seu uso. A Anthropic e a OpenAI exigem uma chave Admin, que pode ler relatórios de uso e custos.</translation>
    </message>
</context>
<context>
    <name>AIUsageSettingsModel</name>
    <message>
        <source>Anthropic Admin key</source>
        <translation>Chave Admin da Anthropic</translation>
    </message>
    <message>
        <source>OpenAI Admin key</source>
        <translation>Chave Admin da OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>Chave de API do OpenRouter</translation>
    </message>
    <message>
        <source>DeepSeek API key</source>
        <translation>Chave de API do DeepSeek</translation>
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
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Nothing to show yet</source>
        <translation>Nada para mostrar ainda</translation>
    </message>
    <message>
        <source>Your AI plan limits and API spending — click for details</source>
        <translation>Limites dos seus planos de IA e gasto de API — clique para ver detalhes</translation>
    </message>
</context>
<context>
    <name>APIKeyField</name>
    <message>
        <source>Get Key</source>
        <translation>Obter chave</translation>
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
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Fontes de dados</translation>
    </message>
    <message>
        <source>Your desktop, with superpowers.</source>
        <translation>Sua área de trabalho, com superpoderes.</translation>
    </message>
</context>
<context>
    <name>AboutSettingsModel</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: %1 Exchange and CoinGecko · Exchange rates: Frankfurter (European Central Bank) · Translation: Apertium, on this computer.</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Clima: MET Norway (CC BY 4.0) · Ações: Finnhub · Cripto: %1 Exchange e CoinGecko · Câmbio: Frankfurter (Banco Central Europeu) · Tradução: Apertium, neste computador.</translation>
    </message>
</context>
<context>
    <name>AddToParcelForm</name>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Carrier, e.g. BRT, GLS, Poste, Amazon</source>
        <translation>Transportadora, ex.: BRT, GLS, Poste, Amazon</translation>
    </message>
    <message>
        <source>Add to Parcel</source>
        <translation>Adicionar ao Parcel</translation>
    </message>
    <message>
        <source>Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.</source>
        <translation>O Parcel permite 20 inclusões por dia. A entrega aparece no Parcel em todos os seus dispositivos.</translation>
    </message>
    <message>
        <source>ZIP or postal code (this carrier needs it)</source>
        <translation>CEP (exigido por esta transportadora)</translation>
    </message>
</context>
<context>
    <name>AddToParcelFormModel</name>
    <message>
        <source>Carrier: %1</source>
        <extracomment>%1 is a parcel carrier&apos;s name, such as DHL.</extracomment>
        <translation>Transportadora: %1</translation>
    </message>
</context>
<context>
    <name>AddTrackingForm</name>
    <message>
        <source>17TRACK recognizes the carrier from the number.</source>
        <translation>O 17TRACK reconhece a transportadora pelo código.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>AddTrackingFormModel</name>
    <message>
        <source>Other — find it on 17TRACK</source>
        <translation>Outra — encontre no 17TRACK</translation>
    </message>
    <message>
        <source>That number is already in the list.</source>
        <translation>Esse código já está na lista.</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Nenhum evento</translation>
    </message>
    <message numerus="yes">
        <source>%n more events</source>
        <translation>
            <numerusform>Mais %n evento</numerusform>
            <numerusform>Mais %n eventos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgendaTileModel</name>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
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
        <translation>Abrir aplicativo de agenda</translation>
    </message>
</context>
<context>
    <name>AgendaWidget</name>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Agenda de hoje</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Nada mais hoje</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>What&apos;s left today. Click to open your calendar app.</source>
        <translation>O que falta hoje. Clique para abrir seu aplicativo de agenda.</translation>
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
        <translation>O mecanismo de tradução falhou.</translation>
    </message>
    <message>
        <source>No language pair is installed for this target language: %1.</source>
        <extracomment>%1 is a language&apos;s name, as in “English”.</extracomment>
        <translation>Nenhum par de idiomas instalado para este idioma de destino: %1.</translation>
    </message>
    <message>
        <source>No language pair %1 → %2 is installed.</source>
        <extracomment>%1 and %2 are language names, as in “English → German”.</extracomment>
        <translation>Nenhum par de idiomas %1 → %2 está instalado.</translation>
    </message>
    <message>
        <source>The language of the text wasn&apos;t recognized.</source>
        <translation>O idioma do texto não foi reconhecido.</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>%1 is not on the bar, so its panel cannot open. Add it to the bar in Settings, under Widgets.</source>
        <extracomment>%1 is a widget&apos;s name, such as Quick Send or Ask</extracomment>
        <translation>O widget “%1” não está na barra, então o painel dele não pode abrir. Adicione-o à barra em Configurações, na página Widgets.</translation>
    </message>
</context>
<context>
    <name>AppIconButton</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Remove from Tamsel</source>
        <translation>Remover do Tamsel</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Tamsel is updated together with your system&apos;s packages.</source>
        <translation>O Tamsel é atualizado junto com os pacotes do sistema.</translation>
    </message>
    <message>
        <source>Use your system&apos;s software updates to get the latest version.</source>
        <translation>Use as atualizações de software do sistema para obter a versão mais recente.</translation>
    </message>
</context>
<context>
    <name>AppUsageTracker</name>
    <message>
        <source>Active %1</source>
        <extracomment>%1 is a duration, such as “2 h 5 min”.</extracomment>
        <translation>Ativo %1</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n times</source>
        <translation>
            <numerusform>Aberto %n vez</numerusform>
            <numerusform>Aberto %n vezes</numerusform>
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
        <translation>Cor e tamanho</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>Tint widgets with the accent color</source>
        <translation>Colorir os widgets com a cor de destaque</translation>
    </message>
    <message>
        <source>The calendar day, charts, the water glass, gauges and widget icons use your accent color. Gains and losses stay green and red.</source>
        <translation>O dia da agenda, os gráficos, o copo d&apos;água, os medidores e os ícones dos widgets usam a sua cor de destaque. Altas e baixas continuam verdes e vermelhas.</translation>
    </message>
    <message>
        <source>Tint the whole bar with the accent color</source>
        <translation>Colorir a barra inteira com a cor de destaque</translation>
    </message>
    <message>
        <source>The bar&apos;s background takes your accent color: a deep shade on Dark, a pale one on Light, tinted glass on Glass and Liquid Glass.</source>
        <translation>O fundo da barra recebe a cor de destaque: um tom forte no Escuro, um claro no Claro e vidro colorido no Vidro e no Vidro líquido.</translation>
    </message>
    <message>
        <source>When widgets don&apos;t fit</source>
        <translation>Quando os widgets não cabem</translation>
    </message>
    <message>
        <source>The bar gets smaller so every widget fits on the screen.</source>
        <translation>A barra diminui para que todos os widgets caibam na tela.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Resizes the bar&apos;s box; you can also drag its edges</source>
        <translation>Redimensiona a barra; você também pode arrastar as bordas</translation>
    </message>
    <message>
        <source>At the largest size the bar fills the width of its screen</source>
        <translation>No tamanho máximo a barra ocupa toda a largura da tela</translation>
    </message>
    <message>
        <source>The bar keeps its size; scroll through the extra widgets with the touchpad or mouse wheel. With the position “Free — drag and resize”, the widgets always shrink to fit its box.</source>
        <translation>A barra mantém o tamanho; role pelos widgets extras com o touchpad ou a roda do mouse. Na posição “Livre — arrastar e redimensionar”, os widgets sempre diminuem para caber na moldura.</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Your most-used apps</source>
        <translation>Seus apps mais usados</translation>
    </message>
    <message>
        <source>Based on how often you open each app and how long you use it. Stays on this computer.</source>
        <translation>Com base em quantas vezes você abre cada app e por quanto tempo o usa. Fica neste computador.</translation>
    </message>
</context>
<context>
    <name>AppsSettings</name>
    <message>
        <source>You can also drop apps onto the widget.</source>
        <translation>Você também pode soltar apps no widget.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Adicionar apps…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Suggested — your most-used apps</source>
        <translation>Sugestões — seus apps mais usados</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplicativos (*.desktop)</translation>
    </message>
</context>
<context>
    <name>AppsWidget</name>
    <message>
        <source>Drop apps here</source>
        <translation>Solte apps aqui</translation>
    </message>
    <message>
        <source>Add your most-used apps</source>
        <translation>Adicione seus apps mais usados</translation>
    </message>
</context>
<context>
    <name>AsciiTable</name>
    <message>
        <source>Click a row to copy the character.</source>
        <translation>Clique em uma linha para copiar o caractere.</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1 is the character or code that was copied, such as “0x7E”.</extracomment>
        <translation>%1 copiado</translation>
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
        <translation>Caracteres de controle</translation>
    </message>
    <message>
        <source>Search: tilde, bracket, 7E, 126…</source>
        <translation>Buscar: til, colchete, 7E, 126…</translation>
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
        <translation>Símbolos e códigos</translation>
    </message>
    <message>
        <source>Every ASCII character with its decimal, hex, octal and HTML code</source>
        <translation>Todos os caracteres ASCII com código decimal, hexadecimal, octal e HTML</translation>
    </message>
</context>
<context>
    <name>AskAssistant</name>
    <message>
        <source>Ask needs an on-device language model, and none is installed.</source>
        <translation>Perguntar precisa de um modelo de linguagem local, e nenhum está instalado.</translation>
    </message>
    <message>
        <source>This computer can&apos;t run the on-device language model.</source>
        <translation>Este computador não consegue executar o modelo de linguagem local.</translation>
    </message>
    <message>
        <source>Turn on the on-device language model in its settings to use Ask.</source>
        <translation>Ative o modelo de linguagem local nas configurações dele para usar o Perguntar.</translation>
    </message>
    <message>
        <source>The on-device language model is still getting ready. Try again in a little while.</source>
        <translation>O modelo de linguagem local ainda está sendo preparado. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>The on-device language model isn&apos;t available right now.</source>
        <translation>O modelo de linguagem local não está disponível no momento.</translation>
    </message>
    <message>
        <source>Ask isn&apos;t available.</source>
        <translation>Perguntar não está disponível.</translation>
    </message>
    <message>
        <source>Sorry, I couldn&apos;t answer that: %1</source>
        <extracomment>%1 is an error message, a whole sentence.</extracomment>
        <translation>Desculpe, não consegui responder: %1</translation>
    </message>
</context>
<context>
    <name>AskView</name>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Pergunte qualquer coisa…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nova conversa</translation>
    </message>
</context>
<context>
    <name>AskWidget</name>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>On-device AI</source>
        <translation>IA local</translation>
    </message>
    <message>
        <source>Ask an on-device AI · nothing leaves this computer</source>
        <translation>Pergunte a uma IA local · nada sai deste computador</translation>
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
        <translation>Volume do Spotify e do seu player de música, separado do volume do sistema</translation>
    </message>
    <message>
        <source>Play sound on %1</source>
        <extracomment>%1 is the name of a sound output device, such as “Headphones”.</extracomment>
        <translation>Reproduzir som em %1</translation>
    </message>
</context>
<context>
    <name>AudioOutputs</name>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Nenhum servidor de som</translation>
    </message>
</context>
<context>
    <name>BarContextMenu</name>
    <message>
        <source>Add Widgets…</source>
        <translation>Adicionar widgets…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Hide Tamsel</source>
        <translation>Ocultar Tamsel</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Sair do Tamsel</translation>
    </message>
</context>
<context>
    <name>BatteryHealth</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Manutenção recomendada</translation>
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
        <translation>Sem bateria</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Saúde da bateria</translation>
    </message>
    <message>
        <source>Capacity left compared with a new battery, and charge cycles. Click for power settings.</source>
        <translation>Capacidade restante em relação a uma bateria nova, e ciclos de carga. Clique para as configurações de energia.</translation>
    </message>
</context>
<context>
    <name>BirthdayEditor</name>
    <message>
        <source>Your Year</source>
        <translation>Seu ano</translation>
    </message>
    <message>
        <source>Your year starts on your birthday. Each dot is a week since then.</source>
        <translation>Seu ano começa no seu aniversário. Cada ponto é uma semana desde então.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Aniversário</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>BookmarksEditor</name>
    <message>
        <source>Bookmarks</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>The first 5 appear in the widget.</source>
        <translation>Os 5 primeiros aparecem no widget.</translation>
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
        <translation>Adicionar favoritos</translation>
    </message>
    <message>
        <source>Edit bookmarks</source>
        <translation>Editar favoritos</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Today&apos;s events · click for the agenda</source>
        <translation>Eventos de hoje · clique para ver a agenda</translation>
    </message>
</context>
<context>
    <name>CalendarWidgetModel</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>No more events</source>
        <translation>Sem mais eventos</translation>
    </message>
    <message>
        <source>for today</source>
        <translation>hoje</translation>
    </message>
    <message>
        <source>%1 · in %2 min</source>
        <extracomment>%1 is the event&apos;s start time, %2 a number of minutes until it starts.</extracomment>
        <translation>%1 · em %2 min</translation>
    </message>
    <message>
        <source>Now · until %1</source>
        <extracomment>%1 is the time the event ends.</extracomment>
        <translation>Agora · até %1</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Histórico da área de transferência</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Copied text appears here.</source>
        <translation>O texto copiado aparece aqui.</translation>
    </message>
</context>
<context>
    <name>ClipboardWidget</name>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nada copiado ainda</translation>
    </message>
    <message>
        <source>Click to see recent copies · click an item to copy it again</source>
        <translation>Clique para ver as cópias recentes · clique em um item para copiá-lo de novo</translation>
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
        <translation>Excluir cor</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Pick a color anywhere on screen; its hex code is copied</source>
        <translation>Capture uma cor em qualquer lugar da tela; o código hexadecimal é copiado</translation>
    </message>
    <message>
        <source>Color picking isn&apos;t available on this desktop</source>
        <translation>A captura de cores não está disponível neste ambiente</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Conta-gotas</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Capturar cor</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>%1 · click for details</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 · clique para ver detalhes</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Excluir cor</translation>
    </message>
    <message>
        <source>Delete this color</source>
        <translation>Excluir esta cor</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Favorite Contact</source>
        <translation>Contato favorito</translation>
    </message>
    <message>
        <source>Tamsel can&apos;t read your contacts. Add them to your desktop&apos;s address book (Contacts), or put vCard files in ~/.local/share/contacts.</source>
        <translation>O Tamsel não consegue ler seus contatos. Adicione-os ao catálogo de endereços do seu ambiente (Contatos) ou coloque arquivos vCard em ~/.local/share/contacts.</translation>
    </message>
    <message>
        <source>Name, phone or email</source>
        <translation>Nome, telefone ou e-mail</translation>
    </message>
</context>
<context>
    <name>ContactWidget</name>
    <message>
        <source>Call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Call: %1”.</extracomment>
        <translation>Ligar para %1</translation>
    </message>
    <message>
        <source>Video call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Video call: %1”.</extracomment>
        <translation>Videochamada com %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Message: %1”.</extracomment>
        <translation>Mensagem para %1</translation>
    </message>
    <message>
        <source>Email %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Email: %1”.</extracomment>
        <translation>E-mail para %1</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Contato favorito</translation>
    </message>
    <message>
        <source>Choose someone</source>
        <translation>Escolha alguém</translation>
    </message>
    <message>
        <source>Choose Contact…</source>
        <translation>Escolher contato…</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Remover contato</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Currency &amp; units</source>
        <translation>Moedas e unidades</translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation>1 %1 = %2 %3</translation>
    </message>
    <message>
        <source>Loading rate…</source>
        <translation>Carregando cotação…</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>European Central Bank rates via Frankfurter</source>
        <translation>Cotações do Banco Central Europeu via Frankfurter</translation>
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
        <translation>Converter</translation>
    </message>
    <message>
        <source>Convert currencies and units</source>
        <translation>Converta moedas e unidades</translation>
    </message>
</context>
<context>
    <name>CountdownEditor</name>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>What are you counting down to?</source>
        <translation>Contagem regressiva para quê?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Clear Countdown</source>
        <translation>Limpar contagem</translation>
    </message>
</context>
<context>
    <name>CountdownModel</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>há 1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Today!</source>
        <translation>Hoje!</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Summer vacation</source>
        <translation>Férias de verão</translation>
    </message>
</context>
<context>
    <name>CountdownWidget</name>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>Set a date</source>
        <translation>Defina uma data</translation>
    </message>
    <message>
        <source>Days left until something you&apos;re looking forward to</source>
        <translation>Dias que faltam para algo que você espera</translation>
    </message>
</context>
<context>
    <name>CryptoService</name>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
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
        <translation>As 5 principais criptomoedas · clique para ver detalhes</translation>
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
        <translation>Dados do CoinGecko · USD</translation>
    </message>
    <message>
        <source>Market data: %1 Exchange · USD</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Dados de mercado: %1 Exchange · USD</translation>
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
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>DateWidget</name>
    <message>
        <source>Today — click to open your calendar app</source>
        <translation>Hoje — clique para abrir seu aplicativo de agenda</translation>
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
        <translation>Agora</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <translation>Nada planejado hoje</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Tudo feito por hoje</translation>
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
        <translation>Plano do dia</translation>
    </message>
    <message>
        <source>Your day — click for the full agenda</source>
        <translation>Seu dia — clique para a agenda completa</translation>
    </message>
</context>
<context>
    <name>Deliveries</name>
    <message>
        <source>Waiting for the first update</source>
        <translation>Aguardando a primeira atualização</translation>
    </message>
    <message>
        <source>Tracking numbers</source>
        <translation>Códigos de rastreio</translation>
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
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Set up tracking</source>
        <translation>Configurar rastreio</translation>
    </message>
    <message>
        <source>Add your Parcel key</source>
        <translation>Adicione sua chave do Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Nenhuma entrega ativa</translation>
    </message>
    <message>
        <source>Add a tracking number</source>
        <translation>Adicione um código de rastreio</translation>
    </message>
    <message>
        <source>Add your 17TRACK key</source>
        <translation>Adicione sua chave do 17TRACK</translation>
    </message>
    <message>
        <source>No deliveries in Parcel.</source>
        <translation>Nenhuma entrega no Parcel.</translation>
    </message>
    <message>
        <source>Add a tracking number to start.</source>
        <translation>Adicione um código de rastreio para começar.</translation>
    </message>
    <message>
        <source>From Parcel · updated %1</source>
        <extracomment>%1 is the time of the last update, or “never”.</extracomment>
        <translation>Do Parcel · atualizado %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>From 17TRACK · checked every 30 minutes</source>
        <translation>Do 17TRACK · verificado a cada 30 minutos</translation>
    </message>
    <message>
        <source>Click a delivery, then Open Tracking to see it on the carrier&apos;s site</source>
        <translation>Clique em uma entrega e depois em Abrir rastreio para vê-la no site da transportadora</translation>
    </message>
</context>
<context>
    <name>DeliveriesPanel</name>
    <message>
        <source>Deliveries</source>
        <translation>Entregas</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>DeliveriesWidget</name>
    <message>
        <source>Deliveries</source>
        <translation>Entregas</translation>
    </message>
    <message>
        <source>Your deliveries — click to see them all or add one</source>
        <translation>Suas entregas — clique para ver todas ou adicionar uma</translation>
    </message>
</context>
<context>
    <name>DeliveryDetail</name>
    <message>
        <source>Copy tracking number</source>
        <translation>Copiar código de rastreio</translation>
    </message>
    <message>
        <source>Open Tracking</source>
        <translation>Abrir rastreio</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Team standup</source>
        <translation>Reunião diária da equipe</translation>
    </message>
    <message>
        <source>Client call</source>
        <translation>Ligação com cliente</translation>
    </message>
    <message>
        <source>Gym</source>
        <translation>Academia</translation>
    </message>
    <message>
        <source>Dinner with friends</source>
        <translation>Jantar com amigos</translation>
    </message>
    <message>
        <source>Dentist</source>
        <translation>Dentista</translation>
    </message>
    <message>
        <source>Flight to Rome</source>
        <translation>Voo para Roma</translation>
    </message>
    <message>
        <source>Linate Airport</source>
        <translation>Aeroporto de Linate</translation>
    </message>
    <message>
        <source>Product launch</source>
        <translation>Lançamento do produto</translation>
    </message>
    <message>
        <source>Send the invoice</source>
        <translation>Enviar a fatura</translation>
    </message>
    <message>
        <source>Call the bank</source>
        <translation>Ligar para o banco</translation>
    </message>
    <message>
        <source>Buy flowers</source>
        <translation>Comprar flores</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Renovar o passaporte</translation>
    </message>
</context>
<context>
    <name>DevTools</name>
    <message>
        <source>Type a number of seconds</source>
        <translation>Digite um número de segundos</translation>
    </message>
</context>
<context>
    <name>DevToolsPanel</name>
    <message>
        <source>Tool</source>
        <translation>Ferramenta</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Novo UUID</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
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
        <translation>Segundos Unix; vazio = agora</translation>
    </message>
</context>
<context>
    <name>DevToolsPanelModel</name>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Hora Unix</translation>
    </message>
    <message>
        <source>Not valid Base64</source>
        <translation>Base64 inválido</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>JSON inválido</translation>
    </message>
</context>
<context>
    <name>DevToolsWidget</name>
    <message>
        <source>Dev Tools</source>
        <translation>Ferramentas de desenvolvimento</translation>
    </message>
    <message>
        <source>UUID, hash, Base64…</source>
        <translation>UUID, hash, Base64…</translation>
    </message>
    <message>
        <source>Generate UUIDs and passwords, encode Base64, hash, format JSON and convert timestamps · works offline</source>
        <translation>Gere UUIDs e senhas, codifique Base64, calcule hashes, formate JSON e converta timestamps · funciona offline</translation>
    </message>
</context>
<context>
    <name>DevicesDetailView</name>
    <message>
        <source>Device Batteries</source>
        <translation>Baterias dos dispositivos</translation>
    </message>
    <message>
        <source>How to set up</source>
        <translation>Como configurar</translation>
    </message>
    <message>
        <source>&lt;b&gt;iPhone, iPad and Apple Watch:&lt;/b&gt; connect the iPhone to this computer with a cable once and tap “Trust”. Phones that usbmuxd also finds on the network are read over Wi-Fi as well.</source>
        <translation>&lt;b&gt;iPhone, iPad e Apple Watch:&lt;/b&gt; conecte o iPhone a este computador com um cabo uma vez e toque em “Confiar”. Os telefones que o usbmuxd também encontra na rede são lidos pelo Wi-Fi também.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Tamsel reads it, and the Apple Watch paired with it, every 2 minutes while it answers over the cable or Wi-Fi. iPhones off the charger often stop answering over Wi-Fi; Tamsel then shows the last level it read, grayed out, with when it was read.</source>
        <translation>O Tamsel lê o iPhone, e o Apple Watch emparelhado a ele, a cada 2 minutos enquanto ele responde pelo cabo ou Wi-Fi. iPhones fora do carregador muitas vezes param de responder pelo Wi-Fi; o Tamsel então mostra o último nível lido, em cinza, com a hora da leitura.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headphones, mice and keyboards&lt;/b&gt; show up by themselves while connected over Bluetooth, if they report their battery level.</source>
        <translation>&lt;b&gt;Fones de ouvido, mouses e teclados&lt;/b&gt; aparecem sozinhos enquanto estiverem conectados por Bluetooth, se informarem o nível da bateria.</translation>
    </message>
</context>
<context>
    <name>DevicesRules</name>
    <message>
        <source>%1 · %2% when last read, %3</source>
        <extracomment>%1 is a device&apos;s name, %2 its charge in percent, %3 a relative time, such as “5 minutes ago”.</extracomment>
        <translation>%1 · %2% na última leitura, %3</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Atualizado %1</translation>
    </message>
    <message>
        <source>Not connected · last read %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Desconectado · última leitura %1</translation>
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
        <translation>Clique para configurar</translation>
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
        <translation>Dia %1 de %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Hour %1 of 24</source>
        <extracomment>%1 is the hour&apos;s number in the day.</extracomment>
        <translation>Hora %1 de 24</translation>
    </message>
    <message>
        <source>Your year · %1</source>
        <extracomment>%1 is the user&apos;s age in years, a bare number.</extracomment>
        <translation>Seu ano · %1</translation>
    </message>
    <message>
        <source>Week %1 of your year · Happy birthday!</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday.</extracomment>
        <translation>Semana %1 do seu ano · Feliz aniversário!</translation>
    </message>
    <message numerus="yes">
        <source>Week %1 of your year · %n days to your birthday</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday; %n the days until the next one.</extracomment>
        <translation>
            <numerusform>Semana %1 do seu ano · falta %n dia para o seu aniversário</numerusform>
            <numerusform>Semana %1 do seu ano · faltam %n dias para o seu aniversário</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsWidget</name>
    <message>
        <source>Open Downloads</source>
        <translation>Abrir Downloads</translation>
    </message>
    <message>
        <source>No downloads</source>
        <translation>Nenhum download</translation>
    </message>
</context>
<context>
    <name>DrinkLog</name>
    <message>
        <source>Beer</source>
        <translation>Cerveja</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Vinho</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Destilados</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Drinque</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 hoje</translation>
    </message>
    <message>
        <source>%1 of %2 this week</source>
        <extracomment>%1 is the number of drinks this week, %2 the weekly limit.</extracomment>
        <translation>%1 de %2 nesta semana</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 nesta semana</translation>
    </message>
    <message>
        <source>Weekly limit: none</source>
        <translation>Limite semanal: nenhum</translation>
    </message>
    <message>
        <source>Weekly limit: %1</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Limite semanal: %1</translation>
    </message>
    <message>
        <source>Log a drink (%1)</source>
        <extracomment>%1 is a kind of drink, such as “Beer”.</extracomment>
        <translation>Registrar uma bebida (%1)</translation>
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
        <translation>Uma bebida é uma cerveja, uma taça de vinho, uma dose ou um drinque. Seu registro fica neste computador.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>DrinksWidget</name>
    <message>
        <source>Remove Last Drink</source>
        <translation>Remover última bebida</translation>
    </message>
    <message>
        <source>Drinks you log today and this week · click for the week and your limit</source>
        <translation>Bebidas registradas hoje e nesta semana · clique para ver a semana e seu limite</translation>
    </message>
</context>
<context>
    <name>EditableTile</name>
    <message>
        <source>Drag to move it</source>
        <translation>Arraste para mover</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Remover da barra</translation>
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
        <translation>Digite ou cole emojis</translation>
    </message>
    <message>
        <source>The first 9 appear in the widget. Click one there to copy it.</source>
        <translation>Os 9 primeiros aparecem no widget. Clique em um para copiá-lo.</translation>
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
        <translation>Editar seus emojis favoritos</translation>
    </message>
</context>
<context>
    <name>EventKitService</name>
    <message>
        <source>No calendar found</source>
        <extracomment>Neither the calendar server nor a calendar folder was found.</extracomment>
        <translation>Nenhuma agenda encontrada</translation>
    </message>
    <message>
        <source>Calendar can&apos;t be read</source>
        <extracomment>The calendar server refused, or the calendar folder is unreadable.</extracomment>
        <translation>Não é possível ler a agenda</translation>
    </message>
    <message>
        <source>Click to look again</source>
        <extracomment>A click searches for the calendar server and the calendar folder again.</extracomment>
        <translation>Clique para procurar de novo</translation>
    </message>
    <message>
        <source>Click to open your calendar app</source>
        <extracomment>A click opens the desktop&apos;s default calendar program, where calendars are set up.</extracomment>
        <translation>Clique para abrir seu aplicativo de agenda</translation>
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
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Remover da prateleira</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Type at least 2 letters.</source>
        <translation>Digite pelo menos 2 letras.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No files found.</source>
        <translation>Nenhum arquivo encontrado.</translation>
    </message>
</context>
<context>
    <name>FileSearchPanel</name>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Click to open · Ctrl+click to show in its folder</source>
        <translation>Clique para abrir · Ctrl+clique para mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>FileSearchWidget</name>
    <message>
        <source>Find files…</source>
        <translation>Buscar arquivos…</translation>
    </message>
    <message>
        <source>Find files by name in your home folder</source>
        <translation>Busque arquivos pelo nome na sua pasta pessoal</translation>
    </message>
</context>
<context>
    <name>FileShelfWidget</name>
    <message>
        <source>Clear Shelf</source>
        <translation>Limpar prateleira</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Prateleira de arquivos</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Solte arquivos aqui</translation>
    </message>
    <message>
        <source>Drop files to keep them handy · drag them out to use them</source>
        <translation>Solte arquivos para tê-los à mão · arraste-os para fora para usar</translation>
    </message>
</context>
<context>
    <name>FocusDurationView</name>
    <message>
        <source>Focus length</source>
        <translation>Duração do foco</translation>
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
        <translation>O Não perturbe fica ativo enquanto o timer corre</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar foco</translation>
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
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
</context>
<context>
    <name>FocusTimerWidget</name>
    <message>
        <source>Start or pause</source>
        <translation>Iniciar ou pausar</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Definir tempo</translation>
    </message>
    <message>
        <source>Choose how long to focus</source>
        <translation>Escolha quanto tempo focar</translation>
    </message>
</context>
<context>
    <name>FreeformHandles</name>
    <message>
        <source>Drag to move · drag an edge or corner to resize</source>
        <translation>Arraste para mover · arraste uma borda ou um canto para redimensionar</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Launch Tamsel at login</source>
        <translation>Abrir o Tamsel ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Tamsel starts in the tray and shows the bar when you sign in.</source>
        <translation>O Tamsel inicia na bandeja do sistema e mostra a barra quando você entra na sessão.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Mostrar ícone na bandeja</translation>
    </message>
    <message>
        <source>When it&apos;s hidden, right-click the bar to open Settings.</source>
        <translation>Quando estiver oculto, clique com o botão direito na barra para abrir as Configurações.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System Default follows the language set for your desktop in its settings (Region &amp; Language).</source>
        <translation>Padrão do sistema segue o idioma definido para o seu ambiente nas configurações dele (Região e idioma).</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>When you set the dock to hide automatically in your desktop&apos;s settings, the bar moves to the bottom edge; when you turn that off, it goes back where it was.</source>
        <translation>Quando você define o dock para se ocultar automaticamente nas configurações do ambiente, a barra vai para a borda inferior; ao desativar, ela volta para onde estava.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Drag the bar to any screen.</source>
        <translation>Arraste a barra para qualquer tela.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Monitor principal</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Ocultar automaticamente</translation>
    </message>
    <message>
        <source>The bar appears when the mouse touches its screen edge.</source>
        <translation>A barra aparece quando o mouse toca a borda da tela.</translation>
    </message>
    <message>
        <source>Automatic width</source>
        <translation>Largura automática</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Largura da barra</translation>
    </message>
    <message>
        <source>Restart Tamsel to change the language?</source>
        <translation>Reiniciar o Tamsel para mudar o idioma?</translation>
    </message>
    <message>
        <source>Tamsel switches to the new language the next time it opens.</source>
        <translation>O Tamsel muda para o novo idioma na próxima vez que abrir.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Through the desktop&apos;s shortcuts portal</source>
        <translation>Pelo portal de atalhos da área de trabalho</translation>
    </message>
    <message>
        <source>Through X11 key grabs</source>
        <translation>Pela captura de teclas do X11</translation>
    </message>
    <message>
        <source>This desktop lets no program set global keys. In its own keyboard shortcut settings, bind keys to the commands tamsel --toggle-bar, tamsel --show-quick-send and tamsel --show-ask.</source>
        <translation>Esta área de trabalho não permite que nenhum programa defina teclas globais. Nas configurações de atalhos de teclado dela, associe teclas aos comandos tamsel --toggle-bar, tamsel --show-quick-send e tamsel --show-ask.</translation>
    </message>
    <message>
        <source>Take the dock&apos;s place when it hides</source>
        <translation>Ocupar o lugar do dock quando ele se ocultar</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcut dialog was cancelled or refused, so the keys are not set. Turn Keyboard shortcuts off and on to be asked again.</source>
        <translation>A caixa de diálogo de atalhos da área de trabalho foi cancelada ou recusada, então as teclas não foram definidas. Desative e ative “Atalhos de teclado” para ver a pergunta de novo.</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcuts portal did not set the keys. Turn Keyboard shortcuts off and on to try again.</source>
        <translation>O portal de atalhos da área de trabalho não definiu as teclas. Desative e ative “Atalhos de teclado” para tentar de novo.</translation>
    </message>
    <message>
        <source>Alt+Super+L shows or hides the bar · Alt+Super+M opens a quick message · Alt+Super+I opens Ask</source>
        <translation>Alt+Super+L mostra ou oculta a barra · Alt+Super+M abre uma mensagem rápida · Alt+Super+I abre “Perguntar”</translation>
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
        <translation>Novo hábito, ex.: Ler 20 minutos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>The first 3 appear in the widget, with the last 7 days. Click today&apos;s dot when you&apos;ve done it.</source>
        <translation>Os 3 primeiros aparecem no widget, com os últimos 7 dias. Clique no ponto de hoje quando tiver feito.</translation>
    </message>
</context>
<context>
    <name>HabitsModel</name>
    <message>
        <source>Read 20 minutes</source>
        <translation>Ler 20 minutos</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Caminhar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Alongar</translation>
    </message>
    <message>
        <source>Today — click to mark done</source>
        <translation>Hoje — clique para marcar como feito</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>Adicione um hábito</translation>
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
        <translation>Nenhum fone pareado</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Desconectado</translation>
    </message>
</context>
<context>
    <name>HintTile</name>
    <message>
        <source>Right-click → Settings to add widgets</source>
        <translation>Botão direito → Configurações para adicionar widgets</translation>
    </message>
</context>
<context>
    <name>HolidayPanel</name>
    <message>
        <source>Public holidays · %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Feriados · %1</translation>
    </message>
    <message>
        <source>Holidays from Nager.Date, for the region set in your system&apos;s language and region settings.</source>
        <translation>Feriados do Nager.Date, para a região definida nas configurações de idioma e região do sistema.</translation>
    </message>
</context>
<context>
    <name>HolidayService</name>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message numerus="yes">
        <source>In %n days · %1</source>
        <extracomment>%1 is the holiday&apos;s date, such as “Mon 6 May”; %n the days until it.</extracomment>
        <translation>
            <numerusform>Em %n dia · %1</numerusform>
            <numerusform>Em %n dias · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No holidays listed: %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Nenhum feriado: %1</translation>
    </message>
</context>
<context>
    <name>HolidayWidget</name>
    <message>
        <source>The next public holiday where you live · click for the next ones</source>
        <translation>O próximo feriado onde você mora · clique para ver os seguintes</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <source>Show or hide the bar</source>
        <translation>Mostrar ou ocultar a barra</translation>
    </message>
    <message>
        <source>Quick message</source>
        <translation>Mensagem rápida</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
</context>
<context>
    <name>IPAddressPanel</name>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>IP público</translation>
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
        <translation>Latência</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>IPAddressWidget</name>
    <message>
        <source>Your public IP and the country the internet sees · click for details</source>
        <translation>Seu IP público e o país que a internet vê · clique para ver detalhes</translation>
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
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Keep Awake: off</source>
        <translation>Manter ativo: não</translation>
    </message>
    <message>
        <source>Awake until you stop it</source>
        <translation>Ativo até você parar</translation>
    </message>
    <message>
        <source>Awake until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Ativo até %1</translation>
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
        <translation>Impede que a tela entre em repouso por um tempo</translation>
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
        <translation>Chave de API do Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Chave de API do 17TRACK</translation>
    </message>
    <message>
        <source>Get your key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Obtenha sua chave em %1</translation>
    </message>
    <message>
        <source>Get a free key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Obtenha uma chave grátis em %1</translation>
    </message>
    <message>
        <source>Needs Parcel Premium. The key stays in your keyring and is sent only to Parcel.</source>
        <translation>Requer o Parcel Premium. A chave fica no seu chaveiro e só é enviada ao Parcel.</translation>
    </message>
    <message>
        <source>Sign up at %1, then copy the key from Settings → Security → Access Key. The key stays in your keyring and is sent only to 17TRACK.</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Cadastre-se em %1 e depois copie a chave em Settings → Security → Access Key. A chave fica no seu chaveiro e só é enviada ao 17TRACK.</translation>
    </message>
</context>
<context>
    <name>LocalAILogs</name>
    <message>
        <source>Claude Code · session</source>
        <translation>Claude Code · sessão</translation>
    </message>
    <message numerus="yes">
        <source>%n replies · resets %1 · %2 today</source>
        <extracomment>%1 is the time the session&apos;s limit resets, %2 a number of tokens, such as “1.2M tok”.</extracomment>
        <translation>
            <numerusform>%n resposta · reinicia %1 · %2 hoje</numerusform>
            <numerusform>%n respostas · reinicia %1 · %2 hoje</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>No session in progress · %1 tokens today</source>
        <extracomment>%1 is a number of tokens, such as “1.2M”.</extracomment>
        <translation>Nenhuma sessão em andamento · %1 tokens hoje</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limite</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanal</translation>
    </message>
    <message>
        <source>resets %1</source>
        <extracomment>%1 is when the limit resets: a time to come, such as “in 2h 5m” or “Mon 14:00”.</extracomment>
        <translation>reinicia %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reiniciado</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>em %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>em %1 h %2 min</translation>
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
        <translation>Não é possível acessar o servidor de modelo neste computador.</translation>
    </message>
    <message>
        <source>The model server&apos;s answer can&apos;t be read.</source>
        <translation>Não é possível ler a resposta do servidor de modelo.</translation>
    </message>
    <message>
        <source>The model server stopped answering.</source>
        <translation>O servidor de modelo parou de responder.</translation>
    </message>
    <message>
        <source>The model server answered with status %1.</source>
        <extracomment>%1 is an HTTP status number, such as 500.</extracomment>
        <translation>O servidor de modelo respondeu com o status %1.</translation>
    </message>
</context>
<context>
    <name>MailCounter</name>
    <message>
        <source>Inbox zero</source>
        <translation>Caixa de entrada vazia</translation>
    </message>
    <message>
        <source>Counting…</source>
        <extracomment>The mail tile while it asks the mail program for its unread count.</extracomment>
        <translation>Contando…</translation>
    </message>
    <message>
        <source>%1 is closed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 está fechado</translation>
    </message>
    <message>
        <source>%1 is open</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 está aberto</translation>
    </message>
    <message>
        <source>No mailbox found</source>
        <translation>Nenhuma caixa de correio encontrada</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 não está instalado</translation>
    </message>
    <message>
        <source>Can&apos;t count mail</source>
        <translation>Não é possível contar os e-mails</translation>
    </message>
    <message numerus="yes">
        <source>%1 unread</source>
        <extracomment>%1 is the number of unread messages</extracomment>
        <translation>
            <numerusform>%1 não lida</numerusform>
            <numerusform>%1 não lidas</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail program is closed</source>
        <translation>O programa de e-mail está fechado</translation>
    </message>
    <message>
        <source>The mail program is open</source>
        <translation>O programa de e-mail está aberto</translation>
    </message>
    <message>
        <source>No mail program is installed</source>
        <translation>Nenhum programa de e-mail instalado</translation>
    </message>
    <message>
        <source>Unread messages can&apos;t be counted</source>
        <extracomment>Below &quot;Evolution is open&quot;: the program runs, but its unread messages can&apos;t be counted.</extracomment>
        <translation>Não é possível contar as mensagens não lidas</translation>
    </message>
</context>
<context>
    <name>MailWidget</name>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Unread messages in your mail program&apos;s inbox. Click to open it.</source>
        <translation>Mensagens não lidas na caixa de entrada do seu programa de e-mail. Clique para abri-lo.</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <source>No data yet.</source>
        <translation>Ainda sem dados.</translation>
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
        <translation>Ações</translation>
    </message>
    <message>
        <source>Finnhub API key</source>
        <translation>Chave de API do Finnhub</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>CoinGecko demo key (optional)</source>
        <translation>Chave demo do CoinGecko (opcional)</translation>
    </message>
    <message>
        <source>Only used for the market-cap ranking; a free CoinGecko demo key raises its rate limit.</source>
        <translation>Usada só para o ranking por valor de mercado; uma chave demo gratuita do CoinGecko aumenta o limite de requisições.</translation>
    </message>
    <message>
        <source>Prices are for information only and are not investment advice.</source>
        <translation>Os preços são apenas informativos e não são recomendação de investimento.</translation>
    </message>
    <message>
        <source>Stocks use your own free key, saved in your keyring.</source>
        <translation>As ações usam a sua chave gratuita, salva no seu chaveiro.</translation>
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
        <translation>Obtenha uma em %1</translation>
    </message>
</context>
<context>
    <name>MeetingLink</name>
    <message>
        <source>Join the meeting</source>
        <translation>Entrar na reunião</translation>
    </message>
    <message>
        <source>Join on %1</source>
        <extracomment>%1 is the name of a video-meeting service, such as Zoom or Teams.</extracomment>
        <translation>Entrar pelo %1</translation>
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
        <translation>Começa às %1 · Entrar pelo %2</translation>
    </message>
    <message>
        <source>Starts at %1</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Começa às %1</translation>
    </message>
    <message>
        <source>Starts at %1 · Join the meeting</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Começa às %1 · Entrar na reunião</translation>
    </message>
</context>
<context>
    <name>MicMuteWidget</name>
    <message>
        <source>No sound server is running</source>
        <translation>Nenhum servidor de som em execução</translation>
    </message>
    <message>
        <source>Unmute the microphone</source>
        <translation>Ativar o microfone</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Silenciar o microfone</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>On · %1%</source>
        <extracomment>%1 is the microphone&apos;s volume in percent.</extracomment>
        <translation>Ativo · %1%</translation>
    </message>
</context>
<context>
    <name>MirroringModel</name>
    <message>
        <source>No display by cable</source>
        <translation>Sem monitor</translation>
    </message>
    <message>
        <source>1 display</source>
        <translation>1 monitor</translation>
    </message>
    <message numerus="yes">
        <source>%n displays</source>
        <translation>
            <numerusform>%n monitor</numerusform>
            <numerusform>%n monitores</numerusform>
        </translation>
    </message>
    <message>
        <source>Mirroring · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Espelhando · %1</translation>
    </message>
    <message>
        <source>Extended · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Estendido · %1</translation>
    </message>
    <message>
        <source>Can&apos;t switch: this desktop offers no display configuration service</source>
        <translation>Não é possível alternar: esta área de trabalho não oferece serviço de configuração de telas</translation>
    </message>
    <message>
        <source>Can&apos;t mirror: the displays share no resolution</source>
        <translation>Não é possível espelhar: as telas não têm resolução em comum</translation>
    </message>
    <message>
        <source>The display configuration service did not answer</source>
        <translation>O serviço de configuração de telas não respondeu</translation>
    </message>
    <message>
        <source>The display configuration service refused the change</source>
        <translation>O serviço de configuração de telas recusou a alteração</translation>
    </message>
</context>
<context>
    <name>MirroringWidget</name>
    <message>
        <source>Screen Mirroring</source>
        <translation>Espelhar tela</translation>
    </message>
    <message>
        <source>Extend the desktop again</source>
        <translation>Estender a área de trabalho de novo</translation>
    </message>
    <message>
        <source>Mirror this screen on the connected display</source>
        <translation>Espelhar esta tela no monitor conectado</translation>
    </message>
    <message>
        <source>Mirror to a wireless display (Wi-Fi) in the display settings</source>
        <translation>Espelhar em um monitor sem fio (Wi-Fi) nas configurações de tela</translation>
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
        <translation>Lua nova</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Lua crescente</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Quarto crescente</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Crescente gibosa</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Lua cheia</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Minguante gibosa</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Quarto minguante</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Lua minguante</translation>
    </message>
</context>
<context>
    <name>MoonPhaseModel</name>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1% iluminada</translation>
    </message>
</context>
<context>
    <name>MoveGrip</name>
    <message>
        <source>Drag to move Tamsel</source>
        <translation>Arraste para mover o Tamsel</translation>
    </message>
</context>
<context>
    <name>NetworkInfoService</name>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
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
        <translation>Com uma VPN ativa, você vê o endereço e o país da VPN.</translation>
    </message>
    <message>
        <source>Your address comes from the trace page at %1/cdn-cgi/trace.</source>
        <extracomment>%1 is a web server&apos;s host name; the whole is its web address.</extracomment>
        <translation>Seu endereço vem da página de trace em %1/cdn-cgi/trace.</translation>
    </message>
    <message>
        <source>Your address comes from Cloudflare&apos;s trace page at www.cloudflare.com/cdn-cgi/trace.</source>
        <translation>Seu endereço vem da página de trace da Cloudflare em www.cloudflare.com/cdn-cgi/trace.</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network speed (all interfaces)</source>
        <translation>Velocidade da rede (todas as interfaces)</translation>
    </message>
</context>
<context>
    <name>NextMeetingModel</name>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes: the time until the meeting.</extracomment>
        <translation>em %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes: the time until the meeting.</extracomment>
        <translation>em %1 min</translation>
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
        <translation>Próxima reunião</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Sem mais reuniões hoje</translation>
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
        <translation>Reuniões</translation>
    </message>
    <message>
        <source>Remind me 5 minutes before, with a Join button</source>
        <translation>Avisar 5 minutos antes, com um botão Entrar</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Beber água</translation>
    </message>
    <message>
        <source>Remind me to drink</source>
        <translation>Lembrar de beber água</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>A cada %n minuto</numerusform>
            <numerusform>A cada %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n glasses</source>
        <translation>
            <numerusform>Meta diária: %n copo</numerusform>
            <numerusform>Meta diária: %n copos</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.</source>
        <translation>Os lembretes chegam entre 9:00 e 21:00 enquanto o widget Beber água estiver na barra, e param quando você atinge a meta.</translation>
    </message>
    <message>
        <source>Remind me to charge my devices before trips</source>
        <translation>Lembrar de carregar os dispositivos antes de viagens</translation>
    </message>
    <message>
        <source>Warn when below %1%</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Avisar abaixo de %1%</translation>
    </message>
    <message>
        <source>Remind me %1 before I need to leave</source>
        <extracomment>%1 is a duration, such as “30 min” or “1 hour”.</extracomment>
        <translation>Avisar %1 antes da hora de sair</translation>
    </message>
    <message>
        <source>For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.</source>
        <translation>Para eventos com endereço, o Tamsel calcula quando você precisa sair, contando 30 minutos para chegar, e diz quais dispositivos carregar. Usa suas agendas.</translation>
    </message>
    <message>
        <source>Send Test Alert</source>
        <translation>Enviar alerta de teste</translation>
    </message>
    <message>
        <source>iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.</source>
        <translation>As baterias do iPhone, iPad e Apple Watch são lidas pelo Wi-Fi a partir de um iPhone confiável para este computador, e fones e outros acessórios pelo Bluetooth. Ative o widget Baterias dos dispositivos e clique nele para ver os passos.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Baterias dos dispositivos</translation>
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
        <translation>Nada tocando</translation>
    </message>
    <message>
        <source>Music player or Spotify</source>
        <translation>Player de música ou Spotify</translation>
    </message>
</context>
<context>
    <name>ParcelDelivery</name>
    <message>
        <source>Delivered</source>
        <translation>Entregue</translation>
    </message>
    <message>
        <source>No recent updates</source>
        <translation>Sem atualizações recentes</translation>
    </message>
    <message>
        <source>In transit</source>
        <translation>Em trânsito</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Pronto para retirada</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Saiu para entrega</translation>
    </message>
    <message>
        <source>Not found yet</source>
        <translation>Ainda não encontrado</translation>
    </message>
    <message>
        <source>Delivery attempt failed</source>
        <translation>Tentativa de entrega falhou</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requer atenção</translation>
    </message>
    <message>
        <source>Label created</source>
        <translation>Etiqueta criada</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoje</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>amanhã</translation>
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
        <translation>Adicionando…</translation>
    </message>
    <message>
        <source>Tracking number</source>
        <translation>Código de rastreio</translation>
    </message>
    <message>
        <source>What is it? e.g. New headphones</source>
        <translation>O que é? ex.: Fones novos</translation>
    </message>
</context>
<context>
    <name>ParcelService</name>
    <message>
        <source>Parcel is unreachable</source>
        <translation>O Parcel está inacessível</translation>
    </message>
    <message>
        <source>Check your Parcel API key</source>
        <translation>Confira sua chave de API do Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Nenhuma entrega ativa</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Entregue</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 foi entregue.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Pronto para retirada</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 aguarda retirada.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Saiu para entrega</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 chega hoje.</translation>
    </message>
    <message>
        <source>Add your Parcel API key first.</source>
        <translation>Adicione primeiro sua chave de API do Parcel.</translation>
    </message>
    <message>
        <source>Parcel is unreachable.</source>
        <translation>O Parcel está inacessível.</translation>
    </message>
    <message>
        <source>Parcel didn&apos;t accept it.</source>
        <translation>O Parcel não aceitou.</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>Not available yet</source>
        <translation>Ainda indisponível</translation>
    </message>
</context>
<context>
    <name>PlacementDetail</name>
    <message>
        <source>Sits just above the desktop&apos;s dock.</source>
        <translation>Fica logo acima do dock do ambiente.</translation>
    </message>
    <message>
        <source>Just below the top panel at the top of the screen.</source>
        <translation>Logo abaixo do painel superior, no topo da tela.</translation>
    </message>
    <message>
        <source>Along the left edge; widgets arrange themselves in columns.</source>
        <translation>Ao longo da borda esquerda; os widgets se organizam em colunas.</translation>
    </message>
    <message>
        <source>Along the right edge; widgets arrange themselves in columns.</source>
        <translation>Ao longo da borda direita; os widgets se organizam em colunas.</translation>
    </message>
    <message>
        <source>Floats freely — drag it anywhere by its grip.</source>
        <translation>Flutua livre — arraste-a pela alça para qualquer lugar.</translation>
    </message>
    <message>
        <source>Floats freely, and you resize it by dragging its edges.</source>
        <translation>Flutua livre, e você a redimensiona arrastando as bordas.</translation>
    </message>
    <message>
        <source>Takes the dock&apos;s place at the bottom edge — set the dock to hide automatically.</source>
        <translation>Ocupa o lugar do dock na borda inferior — configure o dock para se ocultar automaticamente.</translation>
    </message>
    <message>
        <source>Bottom of screen</source>
        <translation>Parte inferior da tela</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Borda inferior</translation>
    </message>
    <message>
        <source>Sits at the bottom of the screen, above any panel there.</source>
        <translation>Fica na parte inferior da tela, acima de qualquer painel.</translation>
    </message>
    <message>
        <source>Sits on the screen&apos;s very bottom edge, covering any panel there.</source>
        <translation>Fica bem na borda inferior da tela, cobrindo qualquer painel.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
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
        <translation>Cada perfil guarda seus widgets, a ordem deles e a posição, o estilo e o tamanho da barra. As alterações são salvas no perfil ativo quando você troca. Troque rapidamente pelo ícone da bandeja.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Novo perfil</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Change color</source>
        <translation>Mudar cor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Excluir projeto</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Remove step</source>
        <translation>Remover etapa</translation>
    </message>
    <message>
        <source>Next step…</source>
        <translation>Próxima etapa…</translation>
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
        <translation>Projetos</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add what you&apos;re working on and its steps. Each step you check off moves the project forward; without steps, use the slider.</source>
        <translation>Adicione no que você está trabalhando e as etapas. Cada etapa marcada faz o projeto avançar; sem etapas, use o controle deslizante.</translation>
    </message>
</context>
<context>
    <name>ProjectsEditorModel</name>
    <message>
        <source>Add a step…</source>
        <translation>Adicionar uma etapa…</translation>
    </message>
    <message>
        <source>Add another step…</source>
        <translation>Adicionar outra etapa…</translation>
    </message>
</context>
<context>
    <name>ProjectsTile</name>
    <message>
        <source>No next step</source>
        <translation>Sem próxima etapa</translation>
    </message>
    <message>
        <source>Add a project</source>
        <translation>Adicione um projeto</translation>
    </message>
    <message>
        <source>All projects done</source>
        <translation>Todos os projetos concluídos</translation>
    </message>
</context>
<context>
    <name>ProjectsWidget</name>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Your projects — click to update progress and next steps</source>
        <translation>Seus projetos — clique para atualizar o progresso e as próximas etapas</translation>
    </message>
</context>
<context>
    <name>QRCodePanel</name>
    <message>
        <source>Copy a link or some text, or type it below.</source>
        <translation>Copie um link ou um texto, ou digite abaixo.</translation>
    </message>
    <message>
        <source>Link or text</source>
        <translation>Link ou texto</translation>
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
        <translation>Da área de transferência</translation>
    </message>
    <message>
        <source>Turn the copied link or text into a QR code to scan with your phone</source>
        <translation>Transforme o link ou texto copiado em um código QR para ler com o celular</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Write a note</source>
        <translation>Escreva uma nota</translation>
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
        <translation>Uma nota rápida, salva automaticamente</translation>
    </message>
</context>
<context>
    <name>QuickSendModel</name>
    <message>
        <source>Couldn&apos;t send. Check that a mail app is set up to open email links.</source>
        <translation>Não foi possível enviar. Confira se há um app de e-mail configurado para abrir links de e-mail.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send. Check that an app for text messages (sms: links) is installed, and that the recipient is a phone number.</source>
        <translation>Não foi possível enviar. Confira se há um app de SMS (links sms:) instalado e se o destinatário é um número de telefone.</translation>
    </message>
    <message>
        <source>Handed to your mail app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Passado ao seu programa de e-mail: envie de lá. Destinatário: %1</translation>
    </message>
    <message>
        <source>Handed to your phone app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Passado ao seu app de telefone: envie de lá. Destinatário: %1</translation>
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
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>To: name, phone number or email</source>
        <translation>Para: nome, telefone ou e-mail</translation>
    </message>
    <message>
        <source>Add people to your desktop&apos;s address book (Contacts) to get suggestions.</source>
        <translation>Adicione pessoas ao catálogo de endereços do ambiente (Contatos) para receber sugestões.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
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
        <translation>Mensagem ou e-mail</translation>
    </message>
    <message>
        <source>Send a quick message or email</source>
        <translation>Envie uma mensagem ou e-mail rápido</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Dark Mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>Keep Awake — the display won&apos;t sleep</source>
        <translation>Manter ativo — a tela não entra em repouso</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Ocultar ícones da área de trabalho</translation>
    </message>
    <message>
        <source>Dark Mode can be switched here on GNOME and KDE Plasma; on this desktop, use its appearance settings</source>
        <translation>O modo escuro pode ser alternado aqui no GNOME e no KDE Plasma; neste ambiente, use as configurações de aparência dele</translation>
    </message>
    <message>
        <source>Desktop icons can be hidden here on Xfce only</source>
        <translation>Os ícones da área de trabalho só podem ser ocultados aqui no Xfce</translation>
    </message>
</context>
<context>
    <name>RecentPhotosWidget</name>
    <message>
        <source>Recent Photos</source>
        <translation>Fotos recentes</translation>
    </message>
    <message>
        <source>No photos yet</source>
        <translation>Nenhuma foto ainda</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the photo&apos;s number, %2 how many photos there are.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Your latest photos — click to open the Pictures folder</source>
        <translation>Suas fotos mais recentes — clique para abrir a pasta Imagens</translation>
    </message>
    <message>
        <source>Can&apos;t read Pictures</source>
        <translation>Não é possível ler Imagens</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Show My Photos</source>
        <translation>Mostrar minhas fotos</translation>
    </message>
</context>
<context>
    <name>ReminderListView</name>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Nothing left to do.</source>
        <translation>Nada a fazer.</translation>
    </message>
    <message>
        <source>Mark as completed</source>
        <translation>Marcar como concluído</translation>
    </message>
    <message>
        <source>New reminder, press Enter</source>
        <translation>Novo lembrete, pressione Enter</translation>
    </message>
    <message>
        <source>Open Calendar App</source>
        <translation>Abrir aplicativo de agenda</translation>
    </message>
</context>
<context>
    <name>RemindersModel</name>
    <message>
        <source>All done</source>
        <translation>Tudo feito</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>RemindersWidget</name>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Your reminders · click to see and complete them</source>
        <translation>Seus lembretes · clique para ver e concluir</translation>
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
        <translation>Capturar parte da tela</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Capture a window</source>
        <translation>Capturar uma janela</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Capture the entire screen</source>
        <translation>Capturar a tela inteira</translation>
    </message>
</context>
<context>
    <name>SettingEnums</name>
    <message>
        <source>Top of screen</source>
        <translation>Topo da tela</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Borda esquerda</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Borda direita</translation>
    </message>
    <message>
        <source>Free — drag it anywhere</source>
        <translation>Livre — arraste para qualquer lugar</translation>
    </message>
    <message>
        <source>Free — drag and resize</source>
        <translation>Livre — arrastar e redimensionar</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Vidro</translation>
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
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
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
        <translation>Reduzir a barra</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rolar</translation>
    </message>
    <message>
        <source>Most traded on %1</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Mais negociadas na %1</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Valor de mercado</translation>
    </message>
    <message>
        <source>Above the dock</source>
        <translation>Acima do dock</translation>
    </message>
    <message>
        <source>Bottom edge (dock hidden)</source>
        <translation>Borda inferior (dock oculto)</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Widget Options</source>
        <translation>Opções dos widgets</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Apps favoritos</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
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
        <translation>Notificações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Startup, where the bar sits, and keyboard shortcuts.</source>
        <translation>Inicialização, posição da barra e atalhos de teclado.</translation>
    </message>
    <message>
        <source>Style, accent color and size of the bar.</source>
        <translation>Estilo, cor de destaque e tamanho da barra.</translation>
    </message>
    <message>
        <source>Click a widget to add it to your bar or remove it.</source>
        <translation>Clique em um widget para adicioná-lo à barra ou removê-lo.</translation>
    </message>
    <message>
        <source>The order of your widgets, and their settings.</source>
        <translation>A ordem dos seus widgets e as configurações deles.</translation>
    </message>
    <message>
        <source>The apps in the Favorite Apps widget.</source>
        <translation>Os apps do widget Apps favoritos.</translation>
    </message>
    <message>
        <source>Different sets of widgets for work, home or travel.</source>
        <translation>Conjuntos diferentes de widgets para trabalho, casa ou viagem.</translation>
    </message>
    <message>
        <source>Stocks and crypto data sources.</source>
        <translation>Fontes de dados de ações e cripto.</translation>
    </message>
    <message>
        <source>Plan limits and API spending for your AI tools.</source>
        <translation>Limites de plano e gasto de API das suas ferramentas de IA.</translation>
    </message>
    <message>
        <source>Meeting, water and battery reminders.</source>
        <translation>Lembretes de reuniões, água e bateria.</translation>
    </message>
    <message>
        <source>Version, help and data sources.</source>
        <translation>Versão, ajuda e fontes de dados.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Tamsel Settings</source>
        <translation>Configurações do Tamsel</translation>
    </message>
</context>
<context>
    <name>SeventeenTrackService</name>
    <message>
        <source>Delivered</source>
        <translation>Entregue</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 foi entregue.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Pronto para retirada</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 aguarda retirada.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Saiu para entrega</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 chega hoje.</translation>
    </message>
    <message>
        <source>Add your 17TRACK key first.</source>
        <translation>Adicione primeiro sua chave do 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK is unreachable.</source>
        <translation>O 17TRACK está inacessível.</translation>
    </message>
    <message>
        <source>Check your 17TRACK key.</source>
        <translation>Confira sua chave do 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK didn&apos;t accept that number.</source>
        <translation>O 17TRACK não aceitou esse código.</translation>
    </message>
</context>
<context>
    <name>SiteMonitor</name>
    <message>
        <source>%1 is down</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 está fora do ar</translation>
    </message>
    <message>
        <source>Tamsel couldn&apos;t reach %1. It checks again every 5 minutes.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>O Tamsel não conseguiu acessar %1. Verifica de novo a cada 5 minutos.</translation>
    </message>
    <message>
        <source>%1 is back up</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 voltou ao ar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Error %1</source>
        <extracomment>%1 is an HTTP status number, such as 503.</extracomment>
        <translation>Erro %1</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Inacessível</translation>
    </message>
    <message numerus="yes">
        <source>%n down</source>
        <translation>
            <numerusform>%n fora do ar</numerusform>
            <numerusform>%n fora do ar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n up</source>
        <translation>
            <numerusform>No ar: %n</numerusform>
            <numerusform>Todos no ar: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <extracomment>%1 is the time of the last check.</extracomment>
        <translation>Verificado %1</translation>
    </message>
</context>
<context>
    <name>SiteStatusPanel</name>
    <message>
        <source>Site Status</source>
        <translation>Status dos sites</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address.</source>
        <translation>Isso não é um endereço web.</translation>
    </message>
    <message>
        <source>Checked every 5 minutes; you get a notification when a site goes down.</source>
        <translation>Verificados a cada 5 minutos; você recebe uma notificação quando um site cai.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
</context>
<context>
    <name>SiteStatusWidget</name>
    <message>
        <source>Site Status</source>
        <translation>Status dos sites</translation>
    </message>
    <message>
        <source>Add a site to watch</source>
        <translation>Adicione um site para monitorar</translation>
    </message>
    <message>
        <source>Watches your websites and tells you when one goes down · click to add sites</source>
        <translation>Monitora seus sites e avisa quando um cai · clique para adicionar sites</translation>
    </message>
</context>
<context>
    <name>SourceChooser</name>
    <message>
        <source>How do you want to track deliveries?</source>
        <translation>Como você quer rastrear as entregas?</translation>
    </message>
</context>
<context>
    <name>SourceChooserModel</name>
    <message>
        <source>I use Parcel (Premium)</source>
        <translation>Uso o Parcel (Premium)</translation>
    </message>
    <message>
        <source>Your deliveries from the Parcel app, updated automatically.</source>
        <translation>Suas entregas do app Parcel, atualizadas automaticamente.</translation>
    </message>
    <message>
        <source>I have a 17TRACK account</source>
        <translation>Tenho uma conta no 17TRACK</translation>
    </message>
    <message>
        <source>Add tracking numbers here; 17TRACK finds the carrier and updates the status. Free for 200 deliveries.</source>
        <translation>Adicione códigos de rastreio aqui; o 17TRACK encontra a transportadora e atualiza o status. Grátis para 200 entregas.</translation>
    </message>
    <message>
        <source>Just my tracking numbers</source>
        <translation>Só meus códigos de rastreio</translation>
    </message>
    <message>
        <source>No account. Keep your tracking numbers here and open each carrier&apos;s tracking page with one click.</source>
        <translation>Sem conta. Guarde aqui seus códigos de rastreio e abra a página de rastreio da transportadora com um clique.</translation>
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
        <translation>Memória</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Click for full system details</source>
        <translation>Clique para ver todos os detalhes do sistema</translation>
    </message>
</context>
<context>
    <name>StockSearchPanel</name>
    <message>
        <source>Company or symbol, e.g. Tesla or TSLA</source>
        <translation>Empresa ou código, ex.: Tesla ou TSLA</translation>
    </message>
</context>
<context>
    <name>StockSymbolsPicker</name>
    <message>
        <source>Add Stock</source>
        <translation>Adicionar ação</translation>
    </message>
    <message>
        <source>Each Stocks widget shows 4 stocks. You can add up to 4 Stocks widgets, each anywhere on the bar:</source>
        <translation>Cada widget de Ações mostra 4 ações. Você pode adicionar até 4 widgets de Ações, cada um em qualquer lugar da barra:</translation>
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
        <translation>Adicionar uma ação</translation>
    </message>
</context>
<context>
    <name>StocksPanel</name>
    <message>
        <source>Stocks</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a stock symbol, such as AAPL.</extracomment>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Add a stock: name or symbol</source>
        <translation>Adicionar uma ação: nome ou código</translation>
    </message>
</context>
<context>
    <name>StocksPanelModel</name>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
</context>
<context>
    <name>StocksService</name>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Add your Finnhub key</source>
        <translation>Adicione sua chave do Finnhub</translation>
    </message>
    <message>
        <source>Add symbols</source>
        <translation>Adicione códigos</translation>
    </message>
    <message>
        <source>No data — check the key and symbols</source>
        <translation>Sem dados — confira a chave e os códigos</translation>
    </message>
    <message>
        <source>Data: Finnhub · US stocks and ETFs on the free plan · 4 stocks per widget</source>
        <translation>Dados: Finnhub · ações e ETFs dos EUA no plano gratuito · 4 ações por widget</translation>
    </message>
</context>
<context>
    <name>StocksWidget</name>
    <message>
        <source>Stocks</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Click to add or remove stocks</source>
        <translation>Clique para adicionar ou remover ações</translation>
    </message>
</context>
<context>
    <name>StocksWidgetModel</name>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
</context>
<context>
    <name>StopwatchWidget</name>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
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
        <translation>%1 livres</translation>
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
        <translation>Armazenamento indisponível</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Space used on your system disk — click for disk usage</source>
        <translation>Espaço usado no disco do sistema — clique para ver o uso do disco</translation>
    </message>
</context>
<context>
    <name>SuggestedAppsView</name>
    <message>
        <source>No suggestions yet — Tamsel learns as you use your computer.</source>
        <translation>Nenhuma sugestão ainda — o Tamsel aprende enquanto você usa o computador.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>SunModel</name>
    <message>
        <source>No sunrise or sunset today</source>
        <translation>Sem nascer ou pôr do sol hoje</translation>
    </message>
    <message>
        <source>Today, from sunrise to sunset</source>
        <translation>Hoje, do nascer ao pôr do sol</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1% iluminada</translation>
    </message>
    <message>
        <source>Tonight: %1, from sunset to sunrise</source>
        <extracomment>%1 is the moon phase&apos;s name, such as “Waxing Crescent”.</extracomment>
        <translation>Esta noite: %1, do pôr ao nascer do sol</translation>
    </message>
</context>
<context>
    <name>SystemDetailMonitor</name>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>%1 cores · %2 performance + %3 efficiency</source>
        <extracomment>%1 is the number of CPU cores; %2 and %3 the numbers of performance and efficiency cores.</extracomment>
        <translation>%1 núcleos · %2 de desempenho + %3 de eficiência</translation>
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
        <translation>Carga %1 · Ativo há %2</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the memory in use, %2 the total, such as “8 GB”.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <extracomment>%1 is the free disk space, %2 the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>%1 livres de %2</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Na bateria</translation>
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
        <translation>Principais processos</translation>
    </message>
    <message>
        <source>CPU · Memory</source>
        <translation>CPU · Memória</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Medindo…</translation>
    </message>
    <message>
        <source>Open System Monitor</source>
        <translation>Abrir Monitor do sistema</translation>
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
        <translation>CPU, memória e bateria · clique para todas as estatísticas</translation>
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
        <translation>Tudo feito</translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>Todos</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Add a todo and press Enter</source>
        <translation>Adicione uma tarefa e pressione Enter</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Limpar concluídas</translation>
    </message>
</context>
<context>
    <name>TodosWidget</name>
    <message>
        <source>Todos</source>
        <translation>Tarefas</translation>
    </message>
</context>
<context>
    <name>TranslatePanel</name>
    <message>
        <source>Translate needs an offline translation engine (apertium) and a language pair installed.</source>
        <translation>Traduzir precisa de um mecanismo de tradução offline (apertium) e um par de idiomas instalados.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <translation>Copiar tradução</translation>
    </message>
</context>
<context>
    <name>TranslatePanelModel</name>
    <message>
        <source>Couldn&apos;t translate: %1</source>
        <extracomment>%1 is the error message of the translation engine, a whole sentence.</extracomment>
        <translation>Não foi possível traduzir: %1</translation>
    </message>
</context>
<context>
    <name>TranslateWidget</name>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Translate the copied text on this computer, offline</source>
        <translation>Traduza o texto copiado neste computador, offline</translation>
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
        <translation>Adicionar widgets…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Sair do Tamsel</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Novo perfil a partir do layout atual</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Gerenciar perfis…</translation>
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
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Charge these before you leave</source>
        <translation>Carregue antes de sair</translation>
    </message>
</context>
<context>
    <name>TripBatteryAlerts</name>
    <message>
        <source>Dinner with friends</source>
        <translation>Jantar com amigos</translation>
    </message>
    <message>
        <source>Your event</source>
        <translation>Seu evento</translation>
    </message>
    <message>
        <source>Charge your %1</source>
        <extracomment>%1 is a list of device names, such as “iPhone and AirPods”.</extracomment>
        <translation>Carregue: %1</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Jantar</translation>
    </message>
    <message>
        <source>Test alert from Tamsel. Battery: %1.</source>
        <extracomment>%1 is a list of devices with their charge, such as “iPhone 42%”.</extracomment>
        <translation>Alerta de teste do Tamsel. Bateria: %1.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3. Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 a list of devices with their charge.</extracomment>
        <translation>Saia por volta das %1 para “%2” às %3. Bateria: %4.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3 (about %4 min away). Battery: %5.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 the travel time in minutes, %5 a list of devices with their charge.</extracomment>
        <translation>Saia por volta das %1 para “%2” às %3 (a cerca de %4 min). Bateria: %5.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>agora</translation>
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
        <translation>%1 em %2 · saída %3</translation>
    </message>
    <message>
        <source>Charge your devices</source>
        <translation>Carregue seus dispositivos</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2. Battery: %3.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 a list of devices with their charge.</extracomment>
        <translation>Saia por volta das %1 para o seu evento das %2. Bateria: %3.</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2 (about %3 min away). Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 the travel time in minutes, %4 a list of devices with their charge.</extracomment>
        <translation>Saia por volta das %1 para o seu evento das %2 (a cerca de %3 min). Bateria: %4.</translation>
    </message>
</context>
<context>
    <name>UVIndexModel</name>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremo</translation>
    </message>
    <message>
        <source>No UV data</source>
        <translation>Sem dados de UV</translation>
    </message>
    <message>
        <source>UV · %1</source>
        <extracomment>%1 is the UV level&apos;s name, such as “Moderate”.</extracomment>
        <translation>UV · %1</translation>
    </message>
    <message>
        <source>Peak %1 · %2</source>
        <extracomment>%1 is the day&apos;s highest UV index, a number; %2 the time it is reached.</extracomment>
        <translation>Pico %1 · %2</translation>
    </message>
</context>
<context>
    <name>UVIndexWidget</name>
    <message>
        <source>Clear-sky UV index for your weather city, from MET Norway · sun protection is advised from 3</source>
        <translation>Índice UV com céu limpo para a sua cidade do clima, do MET Norway · proteção solar recomendada a partir de 3</translation>
    </message>
</context>
<context>
    <name>UnitCatalogue</name>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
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
        <translation>Velocidade</translation>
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
        <translation>Nenhuma VPN configurada neste computador. Adicione uma nas configurações de rede ou instale o app do seu provedor de VPN.</translation>
    </message>
    <message>
        <source>Some VPN apps only connect from their own app.</source>
        <translation>Algumas VPNs só conectam pelo próprio app.</translation>
    </message>
    <message>
        <source>VPN Settings…</source>
        <translation>Configurações de VPN…</translation>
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
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Work VPN</source>
        <translation>VPN do trabalho</translation>
    </message>
    <message>
        <source>No VPN set up</source>
        <translation>Nenhuma VPN configurada</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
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
        <translation>Conecte ou desconecte as VPNs configuradas neste computador · clique para ver todas</translation>
    </message>
</context>
<context>
    <name>VoiceMemoRecorder</name>
    <message>
        <source>Saved · %1</source>
        <extracomment>%1 is the recording&apos;s length, such as “0:42”.</extracomment>
        <translation>Salvo · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Não foi possível começar a gravar</translation>
    </message>
    <message>
        <source>No microphone access</source>
        <translation>Sem acesso ao microfone</translation>
    </message>
    <message>
        <source>Click to record</source>
        <translation>Gravar</translation>
    </message>
</context>
<context>
    <name>VoiceMemoWidget</name>
    <message>
        <source>Record a voice memo</source>
        <translation>Gravar uma nota de voz</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>Show recordings in the file manager</source>
        <translation>Mostrar as gravações no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Parar e salvar</translation>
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
        <translation>Abra o Spotify ou seu player de música para ajustar o volume dele aqui, separado do volume do sistema.</translation>
    </message>
    <message>
        <source>Music app volumes change only that app — a call in Zoom or another app keeps its volume.</source>
        <translation>O volume de um app de música muda só esse app — uma chamada no Zoom ou em outro app mantém o volume.</translation>
    </message>
</context>
<context>
    <name>WaterTracker</name>
    <message>
        <source>Time for some water</source>
        <translation>Hora de beber água</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n glasses</source>
        <extracomment>%1 is how many glasses were drunk today; %n is the daily goal.</extracomment>
        <translation>
            <numerusform>%1 de %n copo</numerusform>
            <numerusform>%1 de %n copos</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal reached today</source>
        <translation>Meta de hoje atingida</translation>
    </message>
    <message>
        <source>Next reminder %1</source>
        <extracomment>%1 is the time of the next reminder.</extracomment>
        <translation>Próximo lembrete %1</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Lembretes desativados</translation>
    </message>
    <message>
        <source>Glass %1 of %2 today. Click + on the Drink Water widget when you&apos;ve had it.</source>
        <extracomment>%1 is the glass&apos;s number today, %2 the daily goal in glasses.</extracomment>
        <translation>Copo %1 de %2 hoje. Clique em + no widget Beber água quando tiver bebido.</translation>
    </message>
</context>
<context>
    <name>WaterWidget</name>
    <message>
        <source>Remove a Glass</source>
        <translation>Remover um copo</translation>
    </message>
    <message>
        <source>Start Today Over</source>
        <translation>Recomeçar o dia</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>I drank a glass of water</source>
        <translation>Bebi um copo de água</translation>
    </message>
</context>
<context>
    <name>WeatherCityPicker</name>
    <message>
        <source>Weather city</source>
        <translation>Cidade do clima</translation>
    </message>
    <message>
        <source>Choose a city</source>
        <translation>Escolha uma cidade</translation>
    </message>
    <message>
        <source>Search for a city</source>
        <translation>Buscar uma cidade</translation>
    </message>
</context>
<context>
    <name>WeatherContent</name>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Dados do clima do MET Norway</translation>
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
        <translation>L</translation>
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
        <translation>Agora</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Set a city</source>
        <translation>Defina uma cidade</translation>
    </message>
    <message>
        <source>City not found</source>
        <translation>Cidade não encontrada</translation>
    </message>
    <message>
        <source>Weather offline</source>
        <translation>Clima offline</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Weather data from MET Norway · click to refresh</source>
        <translation>Dados do clima do MET Norway · clique para atualizar</translation>
    </message>
</context>
<context>
    <name>WebSearchPanel</name>
    <message>
        <source>Search the web</source>
        <translation>Pesquisar na web</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>WebSearchWidget</name>
    <message>
        <source>Search the web…</source>
        <translation>Pesquisar na web…</translation>
    </message>
    <message>
        <source>Search the web in your browser</source>
        <translation>Pesquise na web pelo navegador</translation>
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
        <translation>Os próximos 7 dias; um ponto marca os dias com eventos. Clique para abrir seu aplicativo de agenda.</translation>
    </message>
</context>
<context>
    <name>WidgetCategory</name>
    <message>
        <source>Clocks</source>
        <translation>Relógios</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produtividade</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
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
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Tools &amp; Files</source>
        <translation>Ferramentas e arquivos</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryController</name>
    <message>
        <source>Add Widgets</source>
        <translation>Adicionar widgets</translation>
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
        <translation>Na sua barra — clique para remover</translation>
    </message>
    <message>
        <source>Click to add it to your bar</source>
        <translation>Clique para adicioná-lo à barra</translation>
    </message>
    <message>
        <source>No widgets match “%1”.</source>
        <extracomment>%1 is the text typed in the search field.</extracomment>
        <translation>Nenhum widget corresponde a “%1”.</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryView</name>
    <message>
        <source>Profile you&apos;re editing</source>
        <translation>Perfil em edição</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Novo perfil a partir do layout atual</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Gerenciar perfis…</translation>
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
        <translation>Ordem e opções…</translation>
    </message>
    <message numerus="yes">
        <source>%n on your bar · click a widget to add or remove it</source>
        <translation>
            <numerusform>%n na sua barra · clique em um widget para adicionar ou remover</numerusform>
            <numerusform>%n na sua barra · clique em um widget para adicionar ou remover</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Relógios mundiais</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Ações</translation>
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
        <translation>Apps favoritos</translation>
    </message>
    <message>
        <source>System Stats</source>
        <translation>Estatísticas do sistema</translation>
    </message>
    <message>
        <source>Network Speed</source>
        <translation>Velocidade da rede</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Baterias dos dispositivos</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Atalhos rápidos</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Timer de foco</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Nota rápida</translation>
    </message>
    <message>
        <source>Quick Message / Email</source>
        <translation>Mensagem / e-mail rápido</translation>
    </message>
    <message>
        <source>Ask (on-device AI)</source>
        <translation>Perguntar (IA local)</translation>
    </message>
    <message>
        <source>Amazon Deliveries</source>
        <translation>Entregas da Amazon</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Prateleira de arquivos</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Conta-gotas</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Histórico da área de transferência</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Tocando agora</translation>
    </message>
    <message>
        <source>Year Progress</source>
        <translation>Progresso do ano</translation>
    </message>
    <message>
        <source>Month Progress</source>
        <translation>Progresso do mês</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Progresso do dia</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Beber água</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Recent Photos</source>
        <translation>Fotos recentes</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Silenciar microfone</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>ASCII Table</source>
        <translation>Tabela ASCII</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronômetro</translation>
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
        <translation>Saída de áudio</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Pesquisa na web</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Buscar arquivos</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Alternador de apps</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsão por hora</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Sunrise &amp; Sunset</source>
        <translation>Nascer e pôr do sol</translation>
    </message>
    <message>
        <source>CPU Chart</source>
        <translation>Gráfico da CPU</translation>
    </message>
    <message>
        <source>Memory Chart</source>
        <translation>Gráfico da memória</translation>
    </message>
    <message>
        <source>Network Chart</source>
        <translation>Gráfico da rede</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Agenda de hoje</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Próxima reunião</translation>
    </message>
    <message>
        <source>Unread Mail</source>
        <translation>E-mails não lidos</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Contato favorito</translation>
    </message>
    <message>
        <source>Stocks (Compact)</source>
        <translation>Ações (compacto)</translation>
    </message>
    <message>
        <source>Flip Clock</source>
        <translation>Relógio de virar</translation>
    </message>
    <message>
        <source>Analog Clock (White)</source>
        <translation>Relógio analógico (branco)</translation>
    </message>
    <message>
        <source>Analog Clock (Black)</source>
        <translation>Relógio analógico (preto)</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>Velocidade de download</translation>
    </message>
    <message>
        <source>Upload Speed</source>
        <translation>Velocidade de upload</translation>
    </message>
    <message>
        <source>Screen Mirroring</source>
        <translation>Espelhar tela</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Hábitos</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Fase da lua</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Saúde da bateria</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Manter ativo</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Uso de IA</translation>
    </message>
    <message>
        <source>Stocks 2</source>
        <translation>Ações 2</translation>
    </message>
    <message>
        <source>Stocks 3</source>
        <translation>Ações 3</translation>
    </message>
    <message>
        <source>Stocks 4</source>
        <translation>Ações 4</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Analog Clock (White, small)</source>
        <translation>Relógio analógico (branco, pequeno)</translation>
    </message>
    <message>
        <source>Analog Clock (Black, small)</source>
        <translation>Relógio analógico (preto, pequeno)</translation>
    </message>
    <message>
        <source>Day Plan</source>
        <translation>Plano do dia</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda (no date)</source>
        <translation>Agenda de hoje (sem data)</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Entregas</translation>
    </message>
    <message>
        <source>Your Year</source>
        <translation>Seu ano</translation>
    </message>
    <message>
        <source>Project 2</source>
        <translation>Projeto 2</translation>
    </message>
    <message>
        <source>Project 3</source>
        <translation>Projeto 3</translation>
    </message>
    <message>
        <source>Project 4</source>
        <translation>Projeto 4</translation>
    </message>
    <message>
        <source>Project 5</source>
        <translation>Projeto 5</translation>
    </message>
    <message>
        <source>Project 6</source>
        <translation>Projeto 6</translation>
    </message>
    <message>
        <source>Daytime</source>
        <translation>Luz do dia</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noite</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Índice UV</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Next Holiday</source>
        <translation>Próximo feriado</translation>
    </message>
    <message>
        <source>Site Status</source>
        <translation>Status dos sites</translation>
    </message>
    <message>
        <source>Dev Tools</source>
        <translation>Ferramentas de desenvolvimento</translation>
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
        <translation>Segue suas ações</translation>
    </message>
    <message>
        <source>Follows your unfinished projects</source>
        <translation>Segue seus projetos não concluídos</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <extracomment>%1 is a list of hook file names.</extracomment>
        <translation>Faltando: %1</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Ainda não escolhido</translation>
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
        <translation>Só códigos de rastreio</translation>
    </message>
    <message>
        <source>The first one set up</source>
        <translation>O primeiro configurado</translation>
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
        <translation>✓ Os dois scripts foram encontrados</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsSettings</name>
    <message>
        <source>On your bar — drag to reorder</source>
        <translation>Na sua barra — arraste para reordenar</translation>
    </message>
    <message>
        <source>No widgets yet — add some on the Widgets page.</source>
        <translation>Nenhum widget ainda — adicione alguns na página Widgets.</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Remover da barra</translation>
    </message>
    <message>
        <source>Weather and clocks</source>
        <translation>Clima e relógios</translation>
    </message>
    <message>
        <source>Reminders list</source>
        <translation>Lista de lembretes</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Todas as listas</translation>
    </message>
    <message>
        <source>Default length</source>
        <translation>Duração padrão</translation>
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
        <translation>Ativar o Não perturbe enquanto o timer corre</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb on</source>
        <translation>Script que ativa o Não perturbe</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb off</source>
        <translation>Script que desativa o Não perturbe</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Abrir pasta de scripts</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Entregas</translation>
    </message>
    <message>
        <source>Track deliveries with</source>
        <translation>Rastrear entregas com</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Chave de API do Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Chave de API do 17TRACK</translation>
    </message>
    <message>
        <source>Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier&apos;s tracking page.</source>
        <translation>O Parcel mostra as entregas do seu app Parcel. O 17TRACK acompanha os códigos de rastreio que você adicionar aqui (grátis até 200). Sem conta, o Tamsel guarda seus códigos de rastreio e abre a página de rastreio de cada transportadora.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Count unread mail in</source>
        <translation>Contar e-mails não lidos em</translation>
    </message>
    <message>
        <source>Evolution and Thunderbird count as open while they run; Thunderbird&apos;s own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.</source>
        <translation>Evolution e Thunderbird contam como abertos enquanto estão em execução; a contagem própria do Thunderbird não pode ser lida de fora. Um Maildir é procurado em $MAILDIR, ~/Maildir e ~/.mail.</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Timer de foco</translation>
    </message>
    <message>
        <source>On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.</source>
        <translation>No GNOME, os dois scripts funcionam sem nenhum arquivo enquanto mantiverem os nomes padrão: o Tamsel alterna o Não perturbe sozinho. Em outros ambientes, ou para rodar algo seu, coloque um arquivo executável com exatamente esse nome na pasta de scripts (~/.config/tamsel/hooks); ele roda sem argumentos quando o timer começa ou para.</translation>
    </message>
</context>
<context>
    <name>WidthHandle</name>
    <message>
        <source>Drag to change the width</source>
        <translation>Arraste para mudar a largura</translation>
    </message>
</context>
<context>
    <name>WindowListNote</name>
    <message>
        <source>This desktop doesn&apos;t share its list of windows.</source>
        <translation>Este ambiente de trabalho não compartilha sua lista de janelas.</translation>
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
        <translation>Adicione fusos horários nas Configurações</translation>
    </message>
    <message>
        <source>World Clocks · choose the cities in Settings → General</source>
        <translation>Relógios mundiais · escolha as cidades em Configurações → Geral</translation>
    </message>
</context>
<context>
    <name>WorldClocksModel</name>
    <message numerus="yes">
        <source>Up to %n cities.</source>
        <translation>
            <numerusform>Até %n cidade.</numerusform>
            <numerusform>Até %n cidades.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares a time zone with a city you already have.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1 tem o mesmo fuso horário de uma cidade que você já tem.</translation>
    </message>
    <message>
        <source>%1: time zone not found.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1: fuso horário não encontrado.</translation>
    </message>
</context>
<context>
    <name>WorldClocksPicker</name>
    <message>
        <source>Search for a city</source>
        <translation>Buscar uma cidade</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Relógios mundiais</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Adicionar cidade</translation>
    </message>
</context>
<context>
    <name>YourYearWidget</name>
    <message>
        <source>Your Year</source>
        <translation>Seu ano</translation>
    </message>
    <message>
        <source>Set your birthday</source>
        <translation>Defina seu aniversário</translation>
    </message>
</context>
</TS>
