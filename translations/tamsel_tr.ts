<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AIProviderAPIs</name>
    <message>
        <source>Credits used on this key</source>
        <translation>Bu anahtarla kullanılan kredi</translation>
    </message>
    <message>
        <source>of %1 limit</source>
        <extracomment>%1 is an amount of money, such as “$10.00”.</extracomment>
        <translation>%1 sınırın</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Kalan bakiye</translation>
    </message>
    <message>
        <source>Couldn&apos;t read usage — check the key in Settings → AI Usage</source>
        <translation>Kullanım okunamadı — anahtarı Ayarlar → Yapay Zekâ Kullanımı&apos;nda denetleyin</translation>
    </message>
    <message>
        <source>Spent this month</source>
        <translation>Bu ay harcanan</translation>
    </message>
</context>
<context>
    <name>AIUsageDetails</name>
    <message>
        <source>AI Usage</source>
        <translation>Yapay Zekâ Kullanımı</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Use Claude Code or Codex on this computer, or add an API key in Settings → AI Usage.</source>
        <translation>Bu bilgisayarda Claude Code veya Codex kullanın ya da Ayarlar → Yapay Zekâ Kullanımı&apos;na bir API anahtarı ekleyin.</translation>
    </message>
    <message>
        <source>Claude Code and Codex figures come from their logs on this computer. Claude Code doesn&apos;t record its plan limit, so it shows the tokens in your current 5-hour session. API spending comes from each provider with your own key.</source>
        <translation>Claude Code ve Codex rakamları bu bilgisayardaki günlüklerinden gelir. Claude Code plan sınırını kaydetmez, bu yüzden geçerli 5 saatlik oturumunuzdaki token&apos;ları gösterir. API harcaması, kendi anahtarınızla her sağlayıcıdan gelir.</translation>
    </message>
    <message>
        <source>AI Usage Settings…</source>
        <translation>Yapay Zekâ Kullanımı Ayarları…</translation>
    </message>
</context>
<context>
    <name>AIUsageSettings</name>
    <message>
        <source>Read automatically</source>
        <translation>Otomatik okunur</translation>
    </message>
    <message>
        <source>Claude Code — tokens in your current 5-hour session, from its logs on this computer</source>
        <translation>Claude Code — geçerli 5 saatlik oturumunuzdaki token&apos;lar, bu bilgisayardaki günlüklerinden</translation>
    </message>
    <message>
        <source>Codex — % of your 5-hour and weekly ChatGPT plan limits, from its logs on this computer</source>
        <translation>Codex — ChatGPT planınızın 5 saatlik ve haftalık sınırlarının %&apos;si, bu bilgisayardaki günlüklerinden</translation>
    </message>
    <message>
        <source>Nothing to set up: they appear once you&apos;ve used Claude Code or Codex on this computer. Nothing is sent anywhere.</source>
        <translation>Ayarlanacak bir şey yok: bu bilgisayarda Claude Code veya Codex kullandığınızda görünürler. Hiçbir yere bir şey gönderilmez.</translation>
    </message>
    <message>
        <source>API spending — with your own keys</source>
        <translation>API harcaması — kendi anahtarlarınızla</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Gemini, and the message limits of the ChatGPT and Claude apps, aren&apos;t published through any official channel, so Tamsel can&apos;t show them.</source>
        <translation>Gemini ile ChatGPT ve Claude uygulamalarının mesaj sınırları resmî bir kanaldan yayımlanmadığı için Tamsel bunları gösteremez.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Local model server</source>
        <translation>Yerel model sunucusu</translation>
    </message>
    <message>
        <source>Ask uses a chat server on this computer. Leave the address empty to look where the common local model servers listen by default. The conversation never leaves this computer.</source>
        <translation>Sor, bu bilgisayardaki bir sohbet sunucusunu kullanır. Yaygın yerel model sunucularının varsayılan olarak dinlediği yerlere bakmak için adresi boş bırakın. Konuşma bu bilgisayardan asla çıkmaz.</translation>
    </message>
    <message>
        <source>Only a server on this computer can be used: http://127.0.0.1 or http://localhost with its port.</source>
        <translation>Yalnızca bu bilgisayardaki bir sunucu kullanılabilir: bağlantı noktasıyla birlikte http://127.0.0.1 veya http://localhost.</translation>
    </message>
    <message>
        <source>Keys are saved in your keyring and sent only to their own provider, to read your usage. Anthropic and OpenAI need an Admin key, which can read usage and cost reports.</source>
        <translation>Anahtarlar anahtarlığınızda saklanır ve kullanımınızı okumak için yalnızca kendi sağlayıcısına gönderilir. Anthropic ve OpenAI, kullanım ve maliyet raporlarını okuyabilen bir Admin anahtarı ister.</translation>
    </message>
</context>
<context>
    <name>AIUsageSettingsModel</name>
    <message>
        <source>Anthropic Admin key</source>
        <translation>Anthropic Admin anahtarı</translation>
    </message>
    <message>
        <source>OpenAI Admin key</source>
        <translation>OpenAI Admin anahtarı</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>OpenRouter API anahtarı</translation>
    </message>
    <message>
        <source>DeepSeek API key</source>
        <translation>DeepSeek API anahtarı</translation>
    </message>
</context>
<context>
    <name>AIUsageWidget</name>
    <message>
        <source>AI Usage</source>
        <translation>Yapay Zekâ Kullanımı</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Nothing to show yet</source>
        <translation>Henüz gösterilecek bir şey yok</translation>
    </message>
    <message>
        <source>Your AI plan limits and API spending — click for details</source>
        <translation>Yapay zekâ plan sınırlarınız ve API harcamanız — ayrıntılar için tıklayın</translation>
    </message>
</context>
<context>
    <name>APIKeyField</name>
    <message>
        <source>Get Key</source>
        <translation>Anahtar Al</translation>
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
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Güncellemeleri otomatik denetle</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Veri kaynakları</translation>
    </message>
    <message>
        <source>Your desktop, with superpowers.</source>
        <translation>Süper güçleriyle masaüstünüz.</translation>
    </message>
</context>
<context>
    <name>AboutSettingsModel</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: %1 Exchange and CoinGecko · Exchange rates: Frankfurter (European Central Bank) · Translation: Apertium, on this computer.</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Hava durumu: MET Norway (CC BY 4.0) · Hisseler: Finnhub · Kripto: %1 Exchange ve CoinGecko · Döviz kurları: Frankfurter (Avrupa Merkez Bankası) · Çeviri: Apertium, bu bilgisayarda.</translation>
    </message>
</context>
<context>
    <name>AddToParcelForm</name>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Carrier, e.g. BRT, GLS, Poste, Amazon</source>
        <translation>Kargo firması, ör. BRT, GLS, Poste, Amazon</translation>
    </message>
    <message>
        <source>Add to Parcel</source>
        <translation>Parcel&apos;e Ekle</translation>
    </message>
    <message>
        <source>Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.</source>
        <translation>Parcel günde 20 eklemeye izin verir. Gönderi tüm aygıtlarınızda Parcel&apos;de görünür.</translation>
    </message>
    <message>
        <source>ZIP or postal code (this carrier needs it)</source>
        <translation>Posta kodu (bu kargo firması istiyor)</translation>
    </message>
</context>
<context>
    <name>AddToParcelFormModel</name>
    <message>
        <source>Carrier: %1</source>
        <extracomment>%1 is a parcel carrier&apos;s name, such as DHL.</extracomment>
        <translation>Kargo firması: %1</translation>
    </message>
</context>
<context>
    <name>AddTrackingForm</name>
    <message>
        <source>17TRACK recognizes the carrier from the number.</source>
        <translation>17TRACK kargo firmasını numaradan tanır.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>AddTrackingFormModel</name>
    <message>
        <source>Other — find it on 17TRACK</source>
        <translation>Diğer — 17TRACK&apos;te bulun</translation>
    </message>
    <message>
        <source>That number is already in the list.</source>
        <translation>Bu numara zaten listede.</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tüm gün</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Etkinlik yok</translation>
    </message>
    <message numerus="yes">
        <source>%n more events</source>
        <translation>
            <numerusform>%n etkinlik daha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgendaTileModel</name>
    <message>
        <source>All day</source>
        <translation>Tüm gün</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Etkinlik</translation>
    </message>
</context>
<context>
    <name>AgendaView</name>
    <message>
        <source>Open Calendar App</source>
        <translation>Takvim Uygulamasını Aç</translation>
    </message>
</context>
<context>
    <name>AgendaWidget</name>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Bugünün Ajandası</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Bugün başka bir şey yok</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>What&apos;s left today. Click to open your calendar app.</source>
        <translation>Bugün kalanlar. Takvim uygulamanızı açmak için tıklayın.</translation>
    </message>
</context>
<context>
    <name>AirPodsWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
</context>
<context>
    <name>ApertiumTranslator</name>
    <message>
        <source>The translation engine failed.</source>
        <translation>Çeviri motoru başarısız oldu.</translation>
    </message>
    <message>
        <source>No language pair is installed for this target language: %1.</source>
        <extracomment>%1 is a language&apos;s name, as in “English”.</extracomment>
        <translation>Bu hedef dil için kurulu dil çifti yok: %1.</translation>
    </message>
    <message>
        <source>No language pair %1 → %2 is installed.</source>
        <extracomment>%1 and %2 are language names, as in “English → German”.</extracomment>
        <translation>%1 → %2 dil çifti kurulu değil.</translation>
    </message>
    <message>
        <source>The language of the text wasn&apos;t recognized.</source>
        <translation>Metnin dili tanınamadı.</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>%1 is not on the bar, so its panel cannot open. Add it to the bar in Settings, under Widgets.</source>
        <extracomment>%1 is a widget&apos;s name, such as Quick Send or Ask</extracomment>
        <translation>“%1” widget&apos;ı çubukta olmadığı için paneli açılamıyor. Ayarlar&apos;da, Widget&apos;lar bölümünden çubuğa ekleyin.</translation>
    </message>
</context>
<context>
    <name>AppIconButton</name>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Remove from Tamsel</source>
        <translation>Tamsel&apos;den Kaldır</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Sistem Varsayılanı</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Tamsel is updated together with your system&apos;s packages.</source>
        <translation>Tamsel, sisteminizin paketleriyle birlikte güncellenir.</translation>
    </message>
    <message>
        <source>Use your system&apos;s software updates to get the latest version.</source>
        <translation>Son sürümü almak için sisteminizin yazılım güncellemelerini kullanın.</translation>
    </message>
</context>
<context>
    <name>AppUsageTracker</name>
    <message>
        <source>Active %1</source>
        <extracomment>%1 is a duration, such as “2 h 5 min”.</extracomment>
        <translation>Etkin %1</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n times</source>
        <translation>
            <numerusform>%n kez açıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Last used %1</source>
        <extracomment>%1 is a relative time, such as “2 days ago”.</extracomment>
        <translation>Son kullanım %1</translation>
    </message>
</context>
<context>
    <name>AppVolumes</name>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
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
        <translation>Renk ve boyut</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Vurgu rengi</translation>
    </message>
    <message>
        <source>Tint widgets with the accent color</source>
        <translation>Widget&apos;ları vurgu rengiyle renklendir</translation>
    </message>
    <message>
        <source>The calendar day, charts, the water glass, gauges and widget icons use your accent color. Gains and losses stay green and red.</source>
        <translation>Takvim günü, grafikler, su bardağı, göstergeler ve widget simgeleri vurgu renginizi kullanır. Artışlar ve düşüşler yeşil ve kırmızı kalır.</translation>
    </message>
    <message>
        <source>Tint the whole bar with the accent color</source>
        <translation>Tüm çubuğu vurgu rengiyle renklendir</translation>
    </message>
    <message>
        <source>The bar&apos;s background takes your accent color: a deep shade on Dark, a pale one on Light, tinted glass on Glass and Liquid Glass.</source>
        <translation>Çubuğun arka planı vurgu renginizi alır: Koyu&apos;da derin bir ton, Açık&apos;ta soluk bir ton, Cam ve Sıvı Cam&apos;da renkli cam.</translation>
    </message>
    <message>
        <source>When widgets don&apos;t fit</source>
        <translation>Widget&apos;lar sığmadığında</translation>
    </message>
    <message>
        <source>The bar gets smaller so every widget fits on the screen.</source>
        <translation>Çubuk, tüm widget&apos;lar ekrana sığsın diye küçülür.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Resizes the bar&apos;s box; you can also drag its edges</source>
        <translation>Çubuğu yeniden boyutlandırır; kenarlarını da sürükleyebilirsiniz</translation>
    </message>
    <message>
        <source>At the largest size the bar fills the width of its screen</source>
        <translation>En büyük boyutta çubuk ekranın genişliğini doldurur</translation>
    </message>
    <message>
        <source>The bar keeps its size; scroll through the extra widgets with the touchpad or mouse wheel. With the position “Free — drag and resize”, the widgets always shrink to fit its box.</source>
        <translation>Çubuk boyutunu korur; fazla widget&apos;lar arasında dokunmatik yüzey veya fare tekerleğiyle kaydırın. “Serbest — sürükle ve boyutlandır” konumunda widget&apos;lar çerçeveye sığmak için her zaman küçülür.</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Your most-used apps</source>
        <translation>En çok kullandığınız uygulamalar</translation>
    </message>
    <message>
        <source>Based on how often you open each app and how long you use it. Stays on this computer.</source>
        <translation>Her uygulamayı ne sıklıkla açtığınıza ve ne kadar kullandığınıza göre. Bu bilgisayarda kalır.</translation>
    </message>
</context>
<context>
    <name>AppsSettings</name>
    <message>
        <source>You can also drop apps onto the widget.</source>
        <translation>Uygulamaları widget&apos;a da bırakabilirsiniz.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Uygulama Ekle…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Suggested — your most-used apps</source>
        <translation>Önerilen — en çok kullandığınız uygulamalar</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Uygulamalar (*.desktop)</translation>
    </message>
</context>
<context>
    <name>AppsWidget</name>
    <message>
        <source>Drop apps here</source>
        <translation>Uygulamaları buraya bırakın</translation>
    </message>
    <message>
        <source>Add your most-used apps</source>
        <translation>En çok kullandığınız uygulamaları ekleyin</translation>
    </message>
</context>
<context>
    <name>AsciiTable</name>
    <message>
        <source>Click a row to copy the character.</source>
        <translation>Karakteri kopyalamak için bir satıra tıklayın.</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1 is the character or code that was copied, such as “0x7E”.</extracomment>
        <translation>%1 kopyalandı</translation>
    </message>
</context>
<context>
    <name>AsciiTableView</name>
    <message>
        <source>ASCII Table</source>
        <translation>ASCII Tablosu</translation>
    </message>
    <message>
        <source>Control characters</source>
        <translation>Denetim karakterleri</translation>
    </message>
    <message>
        <source>Search: tilde, bracket, 7E, 126…</source>
        <translation>Ara: tilde, köşeli ayraç, 7E, 126…</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Krk</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Ond</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Onaltı</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Sekiz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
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
        <translation>Simgeler ve kodlar</translation>
    </message>
    <message>
        <source>Every ASCII character with its decimal, hex, octal and HTML code</source>
        <translation>Her ASCII karakteri onluk, onaltılık, sekizlik ve HTML koduyla</translation>
    </message>
</context>
<context>
    <name>AskAssistant</name>
    <message>
        <source>Ask needs an on-device language model, and none is installed.</source>
        <translation>Sor, cihaz üzerinde bir dil modeli gerektirir ve hiçbiri kurulu değil.</translation>
    </message>
    <message>
        <source>This computer can&apos;t run the on-device language model.</source>
        <translation>Bu bilgisayar cihaz üzerindeki dil modelini çalıştıramaz.</translation>
    </message>
    <message>
        <source>Turn on the on-device language model in its settings to use Ask.</source>
        <translation>Sor&apos;u kullanmak için cihaz üzerindeki dil modelini ayarlarından açın.</translation>
    </message>
    <message>
        <source>The on-device language model is still getting ready. Try again in a little while.</source>
        <translation>Cihaz üzerindeki dil modeli hâlâ hazırlanıyor. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>The on-device language model isn&apos;t available right now.</source>
        <translation>Cihaz üzerindeki dil modeli şu anda kullanılamıyor.</translation>
    </message>
    <message>
        <source>Ask isn&apos;t available.</source>
        <translation>Sor kullanılamıyor.</translation>
    </message>
    <message>
        <source>Sorry, I couldn&apos;t answer that: %1</source>
        <extracomment>%1 is an error message, a whole sentence.</extracomment>
        <translation>Üzgünüm, buna yanıt veremedim: %1</translation>
    </message>
</context>
<context>
    <name>AskView</name>
    <message>
        <source>Ask</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Bir şey sorun…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Yeni Sohbet</translation>
    </message>
</context>
<context>
    <name>AskWidget</name>
    <message>
        <source>Ask</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>On-device AI</source>
        <translation>Yerel yapay zekâ</translation>
    </message>
    <message>
        <source>Ask an on-device AI · nothing leaves this computer</source>
        <translation>Yerel bir yapay zekâya sorun · hiçbir şey bu bilgisayardan çıkmaz</translation>
    </message>
</context>
<context>
    <name>AudioDevice</name>
    <message>
        <source>Built-in</source>
        <translation>Yerleşik</translation>
    </message>
</context>
<context>
    <name>AudioOutputWidget</name>
    <message>
        <source>Volume of Spotify and your music player, separate from the system volume</source>
        <translation>Spotify&apos;ın ve müzik çalarınızın ses düzeyi, sistem ses düzeyinden ayrı</translation>
    </message>
    <message>
        <source>Play sound on %1</source>
        <extracomment>%1 is the name of a sound output device, such as “Headphones”.</extracomment>
        <translation>Sesi %1 üzerinden çal</translation>
    </message>
</context>
<context>
    <name>AudioOutputs</name>
    <message>
        <source>Output</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Ses sunucusu yok</translation>
    </message>
</context>
<context>
    <name>BarContextMenu</name>
    <message>
        <source>Add Widgets…</source>
        <translation>Widget Ekle…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Hide Tamsel</source>
        <translation>Tamsel&apos;i Gizle</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Tamsel&apos;den Çık</translation>
    </message>
</context>
<context>
    <name>BatteryHealth</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Servis önerilir</translation>
    </message>
</context>
<context>
    <name>BatteryHealthModel</name>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n döngü</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryHealthWidget</name>
    <message>
        <source>No battery in this computer</source>
        <translation>Pil yok</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Pil Sağlığı</translation>
    </message>
    <message>
        <source>Capacity left compared with a new battery, and charge cycles. Click for power settings.</source>
        <translation>Yeni bir pile göre kalan kapasite ve şarj döngüleri. Güç ayarları için tıklayın.</translation>
    </message>
</context>
<context>
    <name>BirthdayEditor</name>
    <message>
        <source>Your Year</source>
        <translation>Yılınız</translation>
    </message>
    <message>
        <source>Your year starts on your birthday. Each dot is a week since then.</source>
        <translation>Yılınız doğum gününüzde başlar. Her nokta o zamandan beri bir haftadır.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Doğum günü</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>BookmarksEditor</name>
    <message>
        <source>Bookmarks</source>
        <translation>Yer İmleri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>The first 5 appear in the widget.</source>
        <translation>İlk 5&apos;i widget&apos;ta görünür.</translation>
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
        <translation>Yer imi ekle</translation>
    </message>
    <message>
        <source>Edit bookmarks</source>
        <translation>Yer imlerini düzenle</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Today&apos;s events · click for the agenda</source>
        <translation>Bugünün etkinlikleri · ajanda için tıklayın</translation>
    </message>
</context>
<context>
    <name>CalendarWidgetModel</name>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>No more events</source>
        <translation>Başka etkinlik yok</translation>
    </message>
    <message>
        <source>for today</source>
        <translation>bugün için</translation>
    </message>
    <message>
        <source>%1 · in %2 min</source>
        <extracomment>%1 is the event&apos;s start time, %2 a number of minutes until it starts.</extracomment>
        <translation>%1 · %2 dk sonra</translation>
    </message>
    <message>
        <source>Now · until %1</source>
        <extracomment>%1 is the time the event ends.</extracomment>
        <translation>Şimdi · %1&apos;e kadar</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Pano Geçmişi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Copied text appears here.</source>
        <translation>Kopyalanan metin burada görünür.</translation>
    </message>
</context>
<context>
    <name>ClipboardWidget</name>
    <message>
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Henüz bir şey kopyalanmadı</translation>
    </message>
    <message>
        <source>Click to see recent copies · click an item to copy it again</source>
        <translation>Son kopyaları görmek için tıklayın · yeniden kopyalamak için bir öğeye tıklayın</translation>
    </message>
</context>
<context>
    <name>ColorDetailView</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color format&apos;s name, such as HEX or RGB.</extracomment>
        <translation>%1 Kopyala</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Rengi Sil</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Pick a color anywhere on screen; its hex code is copied</source>
        <translation>Ekranın herhangi bir yerinden renk seçin; onaltılık kodu kopyalanır</translation>
    </message>
    <message>
        <source>Color picking isn&apos;t available on this desktop</source>
        <translation>Bu masaüstünde renk seçimi kullanılamıyor</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Renk Seçici</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Renk seç</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>%1 · click for details</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 · ayrıntılar için tıklayın</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 Kopyala</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Rengi Sil</translation>
    </message>
    <message>
        <source>Delete this color</source>
        <translation>Bu rengi sil</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Favorite Contact</source>
        <translation>Sık Kullanılan Kişi</translation>
    </message>
    <message>
        <source>Tamsel can&apos;t read your contacts. Add them to your desktop&apos;s address book (Contacts), or put vCard files in ~/.local/share/contacts.</source>
        <translation>Tamsel kişilerinizi okuyamıyor. Onları masaüstünüzün adres defterine (Kişiler) ekleyin veya vCard dosyalarını ~/.local/share/contacts içine koyun.</translation>
    </message>
    <message>
        <source>Name, phone or email</source>
        <translation>Ad, telefon veya e-posta</translation>
    </message>
</context>
<context>
    <name>ContactWidget</name>
    <message>
        <source>Call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Call: %1”.</extracomment>
        <translation>%1 kişisini ara</translation>
    </message>
    <message>
        <source>Video call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Video call: %1”.</extracomment>
        <translation>%1 ile görüntülü ara</translation>
    </message>
    <message>
        <source>Message %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Message: %1”.</extracomment>
        <translation>%1 kişisine mesaj</translation>
    </message>
    <message>
        <source>Email %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Email: %1”.</extracomment>
        <translation>%1 kişisine e-posta</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Sık Kullanılan Kişi</translation>
    </message>
    <message>
        <source>Choose someone</source>
        <translation>Birini seçin</translation>
    </message>
    <message>
        <source>Choose Contact…</source>
        <translation>Kişi Seç…</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Kişiyi Kaldır</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Currency &amp; units</source>
        <translation>Para birimi ve birimler</translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation>1 %1 = %2 %3</translation>
    </message>
    <message>
        <source>Loading rate…</source>
        <translation>Kur yükleniyor…</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Currency</source>
        <translation>Para birimi</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Birimler</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>European Central Bank rates via Frankfurter</source>
        <translation>Frankfurter üzerinden Avrupa Merkez Bankası kurları</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
</context>
<context>
    <name>ConverterWidget</name>
    <message>
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Convert currencies and units</source>
        <translation>Para birimlerini ve birimleri dönüştürün</translation>
    </message>
</context>
<context>
    <name>CountdownEditor</name>
    <message>
        <source>Countdown</source>
        <translation>Geri Sayım</translation>
    </message>
    <message>
        <source>What are you counting down to?</source>
        <translation>Neye geri sayıyorsunuz?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Clear Countdown</source>
        <translation>Geri Sayımı Temizle</translation>
    </message>
</context>
<context>
    <name>CountdownModel</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 gün önce</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message>
        <source>Today!</source>
        <translation>Bugün!</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 gün</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>Summer vacation</source>
        <translation>Yaz tatili</translation>
    </message>
</context>
<context>
    <name>CountdownWidget</name>
    <message>
        <source>Countdown</source>
        <translation>Geri Sayım</translation>
    </message>
    <message>
        <source>Set a date</source>
        <translation>Bir tarih belirleyin</translation>
    </message>
    <message>
        <source>Days left until something you&apos;re looking forward to</source>
        <translation>Dört gözle beklediğiniz bir şeye kalan günler</translation>
    </message>
</context>
<context>
    <name>CryptoService</name>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrim dışı</translation>
    </message>
</context>
<context>
    <name>CryptoWidget</name>
    <message>
        <source>Crypto</source>
        <translation>Kripto</translation>
    </message>
    <message>
        <source>Top 5 cryptocurrencies · click for details</source>
        <translation>İlk 5 kripto para · ayrıntılar için tıklayın</translation>
    </message>
</context>
<context>
    <name>CryptoWidgetModel</name>
    <message>
        <source>Crypto Top 5 · %1</source>
        <extracomment>%1 is the ranking&apos;s name, such as “Market cap”.</extracomment>
        <translation>Kripto İlk 5 · %1</translation>
    </message>
    <message>
        <source>Powered by CoinGecko · USD</source>
        <translation>Veriler CoinGecko&apos;dan · USD</translation>
    </message>
    <message>
        <source>Market data: %1 Exchange · USD</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Piyasa verileri: %1 Exchange · USD</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
</context>
<context>
    <name>DateWidget</name>
    <message>
        <source>Today — click to open your calendar app</source>
        <translation>Bugün — takvim uygulamanızı açmak için tıklayın</translation>
    </message>
</context>
<context>
    <name>DayPlanModel</name>
    <message>
        <source>Event</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <translation>Bugün planlanmış bir şey yok</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Bugünlük bitti</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 etkinlik</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n etkinlik</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayPlanWidget</name>
    <message>
        <source>Day Plan</source>
        <translation>Gün Planı</translation>
    </message>
    <message>
        <source>Your day — click for the full agenda</source>
        <translation>Gününüz — ajandanın tamamı için tıklayın</translation>
    </message>
</context>
<context>
    <name>Deliveries</name>
    <message>
        <source>Waiting for the first update</source>
        <translation>İlk güncelleme bekleniyor</translation>
    </message>
    <message>
        <source>Tracking numbers</source>
        <translation>Takip numaraları</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>beklenen %1</translation>
    </message>
</context>
<context>
    <name>DeliveriesModel</name>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Set up tracking</source>
        <translation>Takibi ayarla</translation>
    </message>
    <message>
        <source>Add your Parcel key</source>
        <translation>Parcel anahtarınızı ekleyin</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Etkin gönderi yok</translation>
    </message>
    <message>
        <source>Add a tracking number</source>
        <translation>Bir takip numarası ekleyin</translation>
    </message>
    <message>
        <source>Add your 17TRACK key</source>
        <translation>17TRACK anahtarınızı ekleyin</translation>
    </message>
    <message>
        <source>No deliveries in Parcel.</source>
        <translation>Parcel&apos;de gönderi yok.</translation>
    </message>
    <message>
        <source>Add a tracking number to start.</source>
        <translation>Başlamak için bir takip numarası ekleyin.</translation>
    </message>
    <message>
        <source>From Parcel · updated %1</source>
        <extracomment>%1 is the time of the last update, or “never”.</extracomment>
        <translation>Parcel&apos;den · güncellendi %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>hiçbir zaman</translation>
    </message>
    <message>
        <source>From 17TRACK · checked every 30 minutes</source>
        <translation>17TRACK&apos;ten · 30 dakikada bir denetlenir</translation>
    </message>
    <message>
        <source>Click a delivery, then Open Tracking to see it on the carrier&apos;s site</source>
        <translation>Kargo firmasının sitesinde görmek için bir gönderiye, sonra Takibi Aç&apos;a tıklayın</translation>
    </message>
</context>
<context>
    <name>DeliveriesPanel</name>
    <message>
        <source>Deliveries</source>
        <translation>Gönderiler</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>DeliveriesWidget</name>
    <message>
        <source>Deliveries</source>
        <translation>Gönderiler</translation>
    </message>
    <message>
        <source>Your deliveries — click to see them all or add one</source>
        <translation>Gönderileriniz — hepsini görmek veya eklemek için tıklayın</translation>
    </message>
</context>
<context>
    <name>DeliveryDetail</name>
    <message>
        <source>Copy tracking number</source>
        <translation>Takip numarasını kopyala</translation>
    </message>
    <message>
        <source>Open Tracking</source>
        <translation>Takibi Aç</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Team standup</source>
        <translation>Ekip toplantısı</translation>
    </message>
    <message>
        <source>Client call</source>
        <translation>Müşteri görüşmesi</translation>
    </message>
    <message>
        <source>Gym</source>
        <translation>Spor salonu</translation>
    </message>
    <message>
        <source>Dinner with friends</source>
        <translation>Arkadaşlarla akşam yemeği</translation>
    </message>
    <message>
        <source>Dentist</source>
        <translation>Diş hekimi</translation>
    </message>
    <message>
        <source>Flight to Rome</source>
        <translation>Roma uçuşu</translation>
    </message>
    <message>
        <source>Linate Airport</source>
        <translation>Linate Havalimanı</translation>
    </message>
    <message>
        <source>Product launch</source>
        <translation>Ürün lansmanı</translation>
    </message>
    <message>
        <source>Send the invoice</source>
        <translation>Faturayı gönder</translation>
    </message>
    <message>
        <source>Call the bank</source>
        <translation>Bankayı ara</translation>
    </message>
    <message>
        <source>Buy flowers</source>
        <translation>Çiçek al</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Pasaportu yenile</translation>
    </message>
</context>
<context>
    <name>DevTools</name>
    <message>
        <source>Type a number of seconds</source>
        <translation>Saniye sayısı yazın</translation>
    </message>
</context>
<context>
    <name>DevToolsPanel</name>
    <message>
        <source>Tool</source>
        <translation>Araç</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Yeni UUID</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Yeni Parola</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Çöz</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Unix seconds; empty means now</source>
        <translation>Unix saniyesi; boş = şimdi</translation>
    </message>
</context>
<context>
    <name>DevToolsPanelModel</name>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix zamanı</translation>
    </message>
    <message>
        <source>Not valid Base64</source>
        <translation>Geçerli Base64 değil</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>Geçerli JSON değil</translation>
    </message>
</context>
<context>
    <name>DevToolsWidget</name>
    <message>
        <source>Dev Tools</source>
        <translation>Geliştirici Araçları</translation>
    </message>
    <message>
        <source>UUID, hash, Base64…</source>
        <translation>UUID, özet, Base64…</translation>
    </message>
    <message>
        <source>Generate UUIDs and passwords, encode Base64, hash, format JSON and convert timestamps · works offline</source>
        <translation>UUID ve parola üretin, Base64 kodlayın, özet alın, JSON biçimlendirin ve zaman damgalarını dönüştürün · çevrim dışı çalışır</translation>
    </message>
</context>
<context>
    <name>DevicesDetailView</name>
    <message>
        <source>Device Batteries</source>
        <translation>Aygıt Pilleri</translation>
    </message>
    <message>
        <source>How to set up</source>
        <translation>Nasıl ayarlanır</translation>
    </message>
    <message>
        <source>&lt;b&gt;iPhone, iPad and Apple Watch:&lt;/b&gt; connect the iPhone to this computer with a cable once and tap “Trust”. Phones that usbmuxd also finds on the network are read over Wi-Fi as well.</source>
        <translation>&lt;b&gt;iPhone, iPad ve Apple Watch:&lt;/b&gt; iPhone&apos;u bir kez kabloyla bu bilgisayara bağlayın ve “Güven”e dokunun. usbmuxd&apos;nin ağda da bulduğu telefonlar Wi-Fi üzerinden de okunur.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Tamsel reads it, and the Apple Watch paired with it, every 2 minutes while it answers over the cable or Wi-Fi. iPhones off the charger often stop answering over Wi-Fi; Tamsel then shows the last level it read, grayed out, with when it was read.</source>
        <translation>Tamsel, kablo veya Wi-Fi üzerinden yanıt verdiği sürece iPhone&apos;u ve eşlenmiş Apple Watch&apos;u 2 dakikada bir okur. Şarjda olmayan iPhone&apos;lar Wi-Fi üzerinden çoğu zaman yanıt vermeyi bırakır; Tamsel o zaman okuduğu son düzeyi, okunma zamanıyla birlikte gri olarak gösterir.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headphones, mice and keyboards&lt;/b&gt; show up by themselves while connected over Bluetooth, if they report their battery level.</source>
        <translation>&lt;b&gt;Kulaklıklar, fareler ve klavyeler&lt;/b&gt;, Bluetooth ile bağlıyken pil düzeylerini bildiriyorlarsa kendiliğinden görünür.</translation>
    </message>
</context>
<context>
    <name>DevicesRules</name>
    <message>
        <source>%1 · %2% when last read, %3</source>
        <extracomment>%1 is a device&apos;s name, %2 its charge in percent, %3 a relative time, such as “5 minutes ago”.</extracomment>
        <translation>%1 · son okumada %%2, %3</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Güncellendi %1</translation>
    </message>
    <message>
        <source>Not connected · last read %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Bağlı değil · son okuma %1</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Devices</source>
        <translation>Aygıtlar</translation>
    </message>
    <message>
        <source>Click to set up</source>
        <translation>Ayarlamak için tıklayın</translation>
    </message>
</context>
<context>
    <name>DotProgressModel</name>
    <message>
        <source>Week %1 of 52</source>
        <extracomment>%1 is the week&apos;s number in the year.</extracomment>
        <translation>Hafta %1/52</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <extracomment>%1 is the day&apos;s number in the month, %2 how many days the month has.</extracomment>
        <translation>Gün %1/%2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Hour %1 of 24</source>
        <extracomment>%1 is the hour&apos;s number in the day.</extracomment>
        <translation>Saat %1/24</translation>
    </message>
    <message>
        <source>Your year · %1</source>
        <extracomment>%1 is the user&apos;s age in years, a bare number.</extracomment>
        <translation>Yılınız · %1</translation>
    </message>
    <message>
        <source>Week %1 of your year · Happy birthday!</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday.</extracomment>
        <translation>Yılınızın %1. haftası · Doğum gününüz kutlu olsun!</translation>
    </message>
    <message numerus="yes">
        <source>Week %1 of your year · %n days to your birthday</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday; %n the days until the next one.</extracomment>
        <translation>
            <numerusform>Yılınızın %1. haftası · doğum gününüze %n gün</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsWidget</name>
    <message>
        <source>Open Downloads</source>
        <translation>İndirilenleri Aç</translation>
    </message>
    <message>
        <source>No downloads</source>
        <translation>İndirme yok</translation>
    </message>
</context>
<context>
    <name>DrinkLog</name>
    <message>
        <source>Beer</source>
        <translation>Bira</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Şarap</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Sert içki</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Kokteyl</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Bugün %1</translation>
    </message>
    <message>
        <source>%1 of %2 this week</source>
        <extracomment>%1 is the number of drinks this week, %2 the weekly limit.</extracomment>
        <translation>Bu hafta %1/%2</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Bu hafta %1</translation>
    </message>
    <message>
        <source>Weekly limit: none</source>
        <translation>Haftalık sınır: yok</translation>
    </message>
    <message>
        <source>Weekly limit: %1</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Haftalık sınır: %1</translation>
    </message>
    <message>
        <source>Log a drink (%1)</source>
        <extracomment>%1 is a kind of drink, such as “Beer”.</extracomment>
        <translation>İçecek kaydet (%1)</translation>
    </message>
</context>
<context>
    <name>DrinksPanel</name>
    <message>
        <source>Drinks</source>
        <translation>İçecekler</translation>
    </message>
    <message>
        <source>One drink is a beer, a glass of wine, a shot or a cocktail. Your log stays on this computer.</source>
        <translation>Bir içecek; bir bira, bir kadeh şarap, bir shot veya bir kokteyldir. Kaydınız bu bilgisayarda kalır.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
</context>
<context>
    <name>DrinksWidget</name>
    <message>
        <source>Remove Last Drink</source>
        <translation>Son İçeceği Kaldır</translation>
    </message>
    <message>
        <source>Drinks you log today and this week · click for the week and your limit</source>
        <translation>Bugün ve bu hafta kaydettiğiniz içecekler · hafta ve sınırınız için tıklayın</translation>
    </message>
</context>
<context>
    <name>EditableTile</name>
    <message>
        <source>Drag to move it</source>
        <translation>Taşımak için sürükleyin</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Çubuktan kaldır</translation>
    </message>
</context>
<context>
    <name>EmojiEditor</name>
    <message>
        <source>Favorite Emoji</source>
        <translation>Sık Kullanılan Emojiler</translation>
    </message>
    <message>
        <source>Type or paste emoji</source>
        <translation>Emoji yazın veya yapıştırın</translation>
    </message>
    <message>
        <source>The first 9 appear in the widget. Click one there to copy it.</source>
        <translation>İlk 9&apos;u widget&apos;ta görünür. Kopyalamak için oradakilerden birine tıklayın.</translation>
    </message>
    <message>
        <source>Character Map…</source>
        <translation>Karakter Haritası…</translation>
    </message>
</context>
<context>
    <name>EmojiWidget</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is an emoji character.</extracomment>
        <translation>%1 Kopyala</translation>
    </message>
    <message>
        <source>Edit your favorite emoji</source>
        <translation>Sık kullanılan emojileri düzenle</translation>
    </message>
</context>
<context>
    <name>EventKitService</name>
    <message>
        <source>No calendar found</source>
        <extracomment>Neither the calendar server nor a calendar folder was found.</extracomment>
        <translation>Takvim bulunamadı</translation>
    </message>
    <message>
        <source>Calendar can&apos;t be read</source>
        <extracomment>The calendar server refused, or the calendar folder is unreadable.</extracomment>
        <translation>Takvim okunamıyor</translation>
    </message>
    <message>
        <source>Click to look again</source>
        <extracomment>A click searches for the calendar server and the calendar folder again.</extracomment>
        <translation>Yeniden aramak için tıklayın</translation>
    </message>
    <message>
        <source>Click to open your calendar app</source>
        <extracomment>A click opens the desktop&apos;s default calendar program, where calendars are set up.</extracomment>
        <translation>Takvim uygulamanızı açmak için tıklayın</translation>
    </message>
</context>
<context>
    <name>FileIconButton</name>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Raftan Kaldır</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Type at least 2 letters.</source>
        <translation>En az 2 harf yazın.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>No files found.</source>
        <translation>Dosya bulunamadı.</translation>
    </message>
</context>
<context>
    <name>FileSearchPanel</name>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Click to open · Ctrl+click to show in its folder</source>
        <translation>Açmak için tıklayın · klasöründe göstermek için Ctrl+tıklayın</translation>
    </message>
</context>
<context>
    <name>FileSearchWidget</name>
    <message>
        <source>Find files…</source>
        <translation>Dosya bul…</translation>
    </message>
    <message>
        <source>Find files by name in your home folder</source>
        <translation>Ev klasörünüzde ada göre dosya bulun</translation>
    </message>
</context>
<context>
    <name>FileShelfWidget</name>
    <message>
        <source>Clear Shelf</source>
        <translation>Rafı Temizle</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Dosya Rafı</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Dosyaları buraya bırakın</translation>
    </message>
    <message>
        <source>Drop files to keep them handy · drag them out to use them</source>
        <translation>Elinizin altında tutmak için dosyaları bırakın · kullanmak için dışarı sürükleyin</translation>
    </message>
</context>
<context>
    <name>FocusDurationView</name>
    <message>
        <source>Focus length</source>
        <translation>Odak süresi</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Do Not Disturb turns on while the timer runs</source>
        <translation>Zamanlayıcı çalışırken Rahatsız Etmeyin açılır</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Odaklanmaya Başla</translation>
    </message>
</context>
<context>
    <name>FocusTimerModel</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Özel…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
</context>
<context>
    <name>FocusTimerWidget</name>
    <message>
        <source>Start or pause</source>
        <translation>Başlat veya duraklat</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Odaklanma</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Süre ayarla</translation>
    </message>
    <message>
        <source>Choose how long to focus</source>
        <translation>Ne kadar odaklanacağınızı seçin</translation>
    </message>
</context>
<context>
    <name>FreeformHandles</name>
    <message>
        <source>Drag to move · drag an edge or corner to resize</source>
        <translation>Taşımak için sürükleyin · boyutlandırmak için bir kenarı veya köşeyi sürükleyin</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Launch Tamsel at login</source>
        <translation>Oturum açılışında Tamsel&apos;i başlat</translation>
    </message>
    <message>
        <source>Tamsel starts in the tray and shows the bar when you sign in.</source>
        <translation>Tamsel sistem tepsisinde başlar ve oturum açtığınızda çubuğu gösterir.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Sistem tepsisi simgesini göster</translation>
    </message>
    <message>
        <source>When it&apos;s hidden, right-click the bar to open Settings.</source>
        <translation>Gizliyken Ayarlar&apos;ı açmak için çubuğa sağ tıklayın.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>System Default follows the language set for your desktop in its settings (Region &amp; Language).</source>
        <translation>Sistem Varsayılanı, masaüstünüz için ayarlarında belirlenen dili izler (Bölge ve Dil).</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>When you set the dock to hide automatically in your desktop&apos;s settings, the bar moves to the bottom edge; when you turn that off, it goes back where it was.</source>
        <translation>Masaüstü ayarlarında dock&apos;u otomatik gizlenecek biçimde ayarladığınızda çubuk alt kenara geçer; bunu kapattığınızda eski yerine döner.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Drag the bar to any screen.</source>
        <translation>Çubuğu herhangi bir ekrana sürükleyin.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Ana ekran</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Otomatik gizle</translation>
    </message>
    <message>
        <source>The bar appears when the mouse touches its screen edge.</source>
        <translation>Fare ekran kenarına dokunduğunda çubuk görünür.</translation>
    </message>
    <message>
        <source>Automatic width</source>
        <translation>Otomatik genişlik</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Çubuk genişliği</translation>
    </message>
    <message>
        <source>Restart Tamsel to change the language?</source>
        <translation>Dili değiştirmek için Tamsel yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Tamsel switches to the new language the next time it opens.</source>
        <translation>Tamsel bir sonraki açılışta yeni dile geçer.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha Sonra</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Şimdi Yeniden Başlat</translation>
    </message>
    <message>
        <source>Through the desktop&apos;s shortcuts portal</source>
        <translation>Masaüstünün kısayol portalı üzerinden</translation>
    </message>
    <message>
        <source>Through X11 key grabs</source>
        <translation>X11 tuş yakalama üzerinden</translation>
    </message>
    <message>
        <source>This desktop lets no program set global keys. In its own keyboard shortcut settings, bind keys to the commands tamsel --toggle-bar, tamsel --show-quick-send and tamsel --show-ask.</source>
        <translation>Bu masaüstü hiçbir programın genel tuş atamasına izin vermiyor. Kendi klavye kısayolu ayarlarında tamsel --toggle-bar, tamsel --show-quick-send ve tamsel --show-ask komutlarına tuş atayın.</translation>
    </message>
    <message>
        <source>Take the dock&apos;s place when it hides</source>
        <translation>Rıhtım gizlendiğinde onun yerini al</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcut dialog was cancelled or refused, so the keys are not set. Turn Keyboard shortcuts off and on to be asked again.</source>
        <translation>Masaüstünün kısayol iletişim kutusu iptal edildi veya reddedildi, bu yüzden tuşlar ayarlanmadı. Yeniden sorulması için “Klavye kısayolları” seçeneğini kapatıp açın.</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcuts portal did not set the keys. Turn Keyboard shortcuts off and on to try again.</source>
        <translation>Masaüstünün kısayol portalı tuşları ayarlamadı. Yeniden denemek için “Klavye kısayolları” seçeneğini kapatıp açın.</translation>
    </message>
    <message>
        <source>Alt+Super+L shows or hides the bar · Alt+Super+M opens a quick message · Alt+Super+I opens Ask</source>
        <translation>Alt+Super+L çubuğu gösterir veya gizler · Alt+Super+M hızlı mesaj açar · Alt+Super+I Sor&apos;u açar</translation>
    </message>
</context>
<context>
    <name>HabitsEditor</name>
    <message>
        <source>Habits</source>
        <translation>Alışkanlıklar</translation>
    </message>
    <message>
        <source>New habit, e.g. Read 20 minutes</source>
        <translation>Yeni alışkanlık, ör. 20 dakika oku</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>The first 3 appear in the widget, with the last 7 days. Click today&apos;s dot when you&apos;ve done it.</source>
        <translation>İlk 3&apos;ü son 7 günle birlikte widget&apos;ta görünür. Yaptığınızda bugünün noktasına tıklayın.</translation>
    </message>
</context>
<context>
    <name>HabitsModel</name>
    <message>
        <source>Read 20 minutes</source>
        <translation>20 dakika oku</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Yürüyüş</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Esneme</translation>
    </message>
    <message>
        <source>Today — click to mark done</source>
        <translation>Bugün — yapıldı olarak işaretlemek için tıklayın</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsWidget</name>
    <message>
        <source>Edit Habits…</source>
        <translation>Alışkanlıkları Düzenle…</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Alışkanlıklar</translation>
    </message>
    <message>
        <source>Add a habit</source>
        <translation>Bir alışkanlık ekleyin</translation>
    </message>
</context>
<context>
    <name>Headphones</name>
    <message>
        <source>Disconnecting…</source>
        <translation>Bağlantı kesiliyor…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message>
        <source>No headphones paired</source>
        <translation>Eşlenmiş kulaklık yok</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
</context>
<context>
    <name>HintTile</name>
    <message>
        <source>Right-click → Settings to add widgets</source>
        <translation>Widget eklemek için sağ tık → Ayarlar</translation>
    </message>
</context>
<context>
    <name>HolidayPanel</name>
    <message>
        <source>Public holidays · %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Resmî tatiller · %1</translation>
    </message>
    <message>
        <source>Holidays from Nager.Date, for the region set in your system&apos;s language and region settings.</source>
        <translation>Sisteminizin dil ve bölge ayarlarındaki bölge için Nager.Date&apos;ten tatiller.</translation>
    </message>
</context>
<context>
    <name>HolidayService</name>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrim dışı</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message numerus="yes">
        <source>In %n days · %1</source>
        <extracomment>%1 is the holiday&apos;s date, such as “Mon 6 May”; %n the days until it.</extracomment>
        <translation>
            <numerusform>%n gün sonra · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No holidays listed: %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Tatil yok: %1</translation>
    </message>
</context>
<context>
    <name>HolidayWidget</name>
    <message>
        <source>The next public holiday where you live · click for the next ones</source>
        <translation>Yaşadığınız yerdeki bir sonraki resmî tatil · sonrakiler için tıklayın</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <source>Show or hide the bar</source>
        <translation>Çubuğu göster veya gizle</translation>
    </message>
    <message>
        <source>Quick message</source>
        <translation>Hızlı mesaj</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Sor</translation>
    </message>
</context>
<context>
    <name>IPAddressPanel</name>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Genel IP</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Yerel IP</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Gecikme</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
</context>
<context>
    <name>IPAddressWidget</name>
    <message>
        <source>Your public IP and the country the internet sees · click for details</source>
        <translation>Genel IP&apos;niz ve internetin gördüğü ülke · ayrıntılar için tıklayın</translation>
    </message>
</context>
<context>
    <name>InfoRow</name>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
</context>
<context>
    <name>JoinButton</name>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Keep Awake: off</source>
        <translation>Uyanık Tut: kapalı</translation>
    </message>
    <message>
        <source>Awake until you stop it</source>
        <translation>Siz durdurana kadar uyanık</translation>
    </message>
    <message>
        <source>Awake until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>%1&apos;e kadar uyanık</translation>
    </message>
</context>
<context>
    <name>KeepAwakeWidget</name>
    <message>
        <source>30m</source>
        <extracomment>A button: 30 minutes, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>30 dk</translation>
    </message>
    <message>
        <source>1h</source>
        <extracomment>A button: 1 hour, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>1 sa</translation>
    </message>
    <message>
        <source>2h</source>
        <extracomment>A button: 2 hours, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>2 sa</translation>
    </message>
    <message>
        <source>Keep the display from sleeping for a while</source>
        <translation>Ekranın bir süre uykuya geçmesini önler</translation>
    </message>
</context>
<context>
    <name>KeySetup</name>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
</context>
<context>
    <name>KeySetupModel</name>
    <message>
        <source>Connect Parcel</source>
        <translation>Parcel&apos;i Bağla</translation>
    </message>
    <message>
        <source>Connect 17TRACK</source>
        <translation>17TRACK&apos;i Bağla</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Parcel API anahtarı</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>17TRACK API anahtarı</translation>
    </message>
    <message>
        <source>Get your key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Anahtarınızı %1 adresinden alın</translation>
    </message>
    <message>
        <source>Get a free key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>%1 adresinden ücretsiz anahtar alın</translation>
    </message>
    <message>
        <source>Needs Parcel Premium. The key stays in your keyring and is sent only to Parcel.</source>
        <translation>Parcel Premium gerekir. Anahtar anahtarlığınızda kalır ve yalnızca Parcel&apos;e gönderilir.</translation>
    </message>
    <message>
        <source>Sign up at %1, then copy the key from Settings → Security → Access Key. The key stays in your keyring and is sent only to 17TRACK.</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>%1 adresinde kaydolun, sonra anahtarı Settings → Security → Access Key bölümünden kopyalayın. Anahtar anahtarlığınızda kalır ve yalnızca 17TRACK&apos;e gönderilir.</translation>
    </message>
</context>
<context>
    <name>LocalAILogs</name>
    <message>
        <source>Claude Code · session</source>
        <translation>Claude Code · oturum</translation>
    </message>
    <message numerus="yes">
        <source>%n replies · resets %1 · %2 today</source>
        <extracomment>%1 is the time the session&apos;s limit resets, %2 a number of tokens, such as “1.2M tok”.</extracomment>
        <translation>
            <numerusform>%n yanıt · sıfırlanma %1 · bugün %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Boşta</translation>
    </message>
    <message>
        <source>No session in progress · %1 tokens today</source>
        <extracomment>%1 is a number of tokens, such as “1.2M”.</extracomment>
        <translation>Süren oturum yok · bugün %1 token</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>sınır</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>haftalık</translation>
    </message>
    <message>
        <source>resets %1</source>
        <extracomment>%1 is when the limit resets: a time to come, such as “in 2h 5m” or “Mon 14:00”.</extracomment>
        <translation>sıfırlanma %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>sıfırlandı</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>%1 dk sonra</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 sa %2 dk sonra</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>%1 is a number of hours, the length of a usage-limit window, as in “Codex · 5h”.</extracomment>
        <translation>%1 sa</translation>
    </message>
</context>
<context>
    <name>LocalConversation</name>
    <message>
        <source>The model server on this computer can&apos;t be reached.</source>
        <translation>Bu bilgisayardaki model sunucusuna ulaşılamıyor.</translation>
    </message>
    <message>
        <source>The model server&apos;s answer can&apos;t be read.</source>
        <translation>Model sunucusunun yanıtı okunamıyor.</translation>
    </message>
    <message>
        <source>The model server stopped answering.</source>
        <translation>Model sunucusu yanıt vermeyi bıraktı.</translation>
    </message>
    <message>
        <source>The model server answered with status %1.</source>
        <extracomment>%1 is an HTTP status number, such as 500.</extracomment>
        <translation>Model sunucusu %1 durumuyla yanıt verdi.</translation>
    </message>
</context>
<context>
    <name>MailCounter</name>
    <message>
        <source>Inbox zero</source>
        <translation>Gelen kutusu boş</translation>
    </message>
    <message>
        <source>Counting…</source>
        <extracomment>The mail tile while it asks the mail program for its unread count.</extracomment>
        <translation>Sayılıyor…</translation>
    </message>
    <message>
        <source>%1 is closed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 kapalı</translation>
    </message>
    <message>
        <source>%1 is open</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 açık</translation>
    </message>
    <message>
        <source>No mailbox found</source>
        <translation>Posta kutusu bulunamadı</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 kurulu değil</translation>
    </message>
    <message>
        <source>Can&apos;t count mail</source>
        <translation>Postalar sayılamıyor</translation>
    </message>
    <message numerus="yes">
        <source>%1 unread</source>
        <extracomment>%1 is the number of unread messages</extracomment>
        <translation>
            <numerusform>%1 okunmamış</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail program is closed</source>
        <translation>Posta programı kapalı</translation>
    </message>
    <message>
        <source>The mail program is open</source>
        <translation>Posta programı açık</translation>
    </message>
    <message>
        <source>No mail program is installed</source>
        <translation>Posta programı kurulu değil</translation>
    </message>
    <message>
        <source>Unread messages can&apos;t be counted</source>
        <extracomment>Below &quot;Evolution is open&quot;: the program runs, but its unread messages can&apos;t be counted.</extracomment>
        <translation>Okunmamış iletiler sayılamıyor</translation>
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
        <translation>Posta programınızın gelen kutusundaki okunmamış iletiler. Açmak için tıklayın.</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <source>No data yet.</source>
        <translation>Henüz veri yok.</translation>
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
        <translation>Hisseler</translation>
    </message>
    <message>
        <source>Finnhub API key</source>
        <translation>Finnhub API anahtarı</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Kripto</translation>
    </message>
    <message>
        <source>CoinGecko demo key (optional)</source>
        <translation>CoinGecko demo anahtarı (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Only used for the market-cap ranking; a free CoinGecko demo key raises its rate limit.</source>
        <translation>Yalnızca piyasa değeri sıralaması için kullanılır; ücretsiz bir CoinGecko demo anahtarı istek sınırını yükseltir.</translation>
    </message>
    <message>
        <source>Prices are for information only and are not investment advice.</source>
        <translation>Fiyatlar yalnızca bilgi amaçlıdır ve yatırım tavsiyesi değildir.</translation>
    </message>
    <message>
        <source>Stocks use your own free key, saved in your keyring.</source>
        <translation>Hisseler, anahtarlığınızda saklanan kendi ücretsiz anahtarınızı kullanır.</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Kripto İlk 5</translation>
    </message>
</context>
<context>
    <name>MarketsSettingsModel</name>
    <message>
        <source>Get one at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>%1 adresinden alın</translation>
    </message>
</context>
<context>
    <name>MeetingLink</name>
    <message>
        <source>Join the meeting</source>
        <translation>Toplantıya katıl</translation>
    </message>
    <message>
        <source>Join on %1</source>
        <extracomment>%1 is the name of a video-meeting service, such as Zoom or Teams.</extracomment>
        <translation>%1 ile katıl</translation>
    </message>
</context>
<context>
    <name>MeetingReminders</name>
    <message>
        <source>Upcoming event</source>
        <translation>Yaklaşan etkinlik</translation>
    </message>
    <message>
        <source>Starts at %1 · Join on %2</source>
        <extracomment>%1 is the event&apos;s start time, %2 the name of a video-meeting service such as Zoom.</extracomment>
        <translation>Başlangıç %1 · %2 ile katıl</translation>
    </message>
    <message>
        <source>Starts at %1</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Başlangıç %1</translation>
    </message>
    <message>
        <source>Starts at %1 · Join the meeting</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>%1&apos;de başlıyor · Toplantıya katıl</translation>
    </message>
</context>
<context>
    <name>MicMuteWidget</name>
    <message>
        <source>No sound server is running</source>
        <translation>Çalışan ses sunucusu yok</translation>
    </message>
    <message>
        <source>Unmute the microphone</source>
        <translation>Mikrofonun sesini aç</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Mikrofonu sessize al</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>On · %1%</source>
        <extracomment>%1 is the microphone&apos;s volume in percent.</extracomment>
        <translation>Açık · %%1</translation>
    </message>
</context>
<context>
    <name>MirroringModel</name>
    <message>
        <source>No display by cable</source>
        <translation>Ekran yok</translation>
    </message>
    <message>
        <source>1 display</source>
        <translation>1 ekran</translation>
    </message>
    <message numerus="yes">
        <source>%n displays</source>
        <translation>
            <numerusform>%n ekran</numerusform>
        </translation>
    </message>
    <message>
        <source>Mirroring · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Yansıtma · %1</translation>
    </message>
    <message>
        <source>Extended · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Genişletilmiş · %1</translation>
    </message>
    <message>
        <source>Can&apos;t switch: this desktop offers no display configuration service</source>
        <translation>Geçiş yapılamıyor: bu masaüstü ekran yapılandırma hizmeti sunmuyor</translation>
    </message>
    <message>
        <source>Can&apos;t mirror: the displays share no resolution</source>
        <translation>Yansıtılamıyor: ekranların ortak bir çözünürlüğü yok</translation>
    </message>
    <message>
        <source>The display configuration service did not answer</source>
        <translation>Ekran yapılandırma hizmeti yanıt vermedi</translation>
    </message>
    <message>
        <source>The display configuration service refused the change</source>
        <translation>Ekran yapılandırma hizmeti değişikliği reddetti</translation>
    </message>
</context>
<context>
    <name>MirroringWidget</name>
    <message>
        <source>Screen Mirroring</source>
        <translation>Ekran Yansıtma</translation>
    </message>
    <message>
        <source>Extend the desktop again</source>
        <translation>Masaüstünü yeniden genişlet</translation>
    </message>
    <message>
        <source>Mirror this screen on the connected display</source>
        <translation>Bu ekranı bağlı ekrana yansıt</translation>
    </message>
    <message>
        <source>Mirror to a wireless display (Wi-Fi) in the display settings</source>
        <translation>Ekran ayarlarından kablosuz ekrana (Wi-Fi) yansıt</translation>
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
        <translation>Yeni Ay</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Büyüyen Hilal</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>İlk Dördün</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Büyüyen Ay</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Dolunay</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Küçülen Ay</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Son Dördün</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Küçülen Hilal</translation>
    </message>
</context>
<context>
    <name>MoonPhaseModel</name>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%%1 aydınlık</translation>
    </message>
</context>
<context>
    <name>MoveGrip</name>
    <message>
        <source>Drag to move Tamsel</source>
        <translation>Tamsel&apos;i taşımak için sürükleyin</translation>
    </message>
</context>
<context>
    <name>NetworkInfoService</name>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrim dışı</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>With a VPN on, you see the VPN&apos;s address and country.</source>
        <translation>VPN açıkken VPN&apos;in adresini ve ülkesini görürsünüz.</translation>
    </message>
    <message>
        <source>Your address comes from the trace page at %1/cdn-cgi/trace.</source>
        <extracomment>%1 is a web server&apos;s host name; the whole is its web address.</extracomment>
        <translation>Adresiniz %1/cdn-cgi/trace adresindeki izleme sayfasından gelir.</translation>
    </message>
    <message>
        <source>Your address comes from Cloudflare&apos;s trace page at www.cloudflare.com/cdn-cgi/trace.</source>
        <translation>Adresiniz Cloudflare&apos;in www.cloudflare.com/cdn-cgi/trace adresindeki izleme sayfasından gelir.</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network speed (all interfaces)</source>
        <translation>Ağ hızı (tüm arayüzler)</translation>
    </message>
</context>
<context>
    <name>NextMeetingModel</name>
    <message>
        <source>now</source>
        <translation>şimdi</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes: the time until the meeting.</extracomment>
        <translation>%1 sa %2 dk sonra</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes: the time until the meeting.</extracomment>
        <translation>%1 dk sonra</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Etkinlik</translation>
    </message>
</context>
<context>
    <name>NextMeetingWidget</name>
    <message>
        <source>Next Meeting</source>
        <translation>Sonraki Toplantı</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Bugün başka toplantı yok</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Quick Note</source>
        <translation>Hızlı Not</translation>
    </message>
</context>
<context>
    <name>NotificationsSettings</name>
    <message>
        <source>Meetings</source>
        <translation>Toplantılar</translation>
    </message>
    <message>
        <source>Remind me 5 minutes before, with a Join button</source>
        <translation>5 dakika önce Katıl düğmesiyle hatırlat</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Su İç</translation>
    </message>
    <message>
        <source>Remind me to drink</source>
        <translation>Su içmemi hatırlat</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>%n dakikada bir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n glasses</source>
        <translation>
            <numerusform>Günlük hedef: %n bardak</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.</source>
        <translation>Hatırlatmalar, Su İç widget&apos;ı çubuğunuzdayken 09:00 ile 21:00 arasında gelir ve hedefinize ulaşınca durur.</translation>
    </message>
    <message>
        <source>Remind me to charge my devices before trips</source>
        <translation>Yolculuklardan önce aygıtlarımı şarj etmemi hatırlat</translation>
    </message>
    <message>
        <source>Warn when below %1%</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%%1&apos;in altında uyar</translation>
    </message>
    <message>
        <source>Remind me %1 before I need to leave</source>
        <extracomment>%1 is a duration, such as “30 min” or “1 hour”.</extracomment>
        <translation>Çıkmam gerekmeden %1 önce hatırlat</translation>
    </message>
    <message>
        <source>For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.</source>
        <translation>Adresli etkinliklerde Tamsel, yol için 30 dakika ayırarak ne zaman çıkmanız gerektiğini hesaplar ve hangi aygıtları şarj etmeniz gerektiğini söyler. Takvimlerinizi kullanır.</translation>
    </message>
    <message>
        <source>Send Test Alert</source>
        <translation>Test Uyarısı Gönder</translation>
    </message>
    <message>
        <source>iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.</source>
        <translation>iPhone, iPad ve Apple Watch pilleri bu bilgisayarın güvendiği bir iPhone&apos;dan Wi-Fi ile, kulaklıklar ve diğer aksesuarlar Bluetooth ile okunur. Kurulum adımları için Aygıt Pilleri widget&apos;ını açıp tıklayın.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Aygıt Pilleri</translation>
    </message>
</context>
<context>
    <name>NotificationsSettingsModel</name>
    <message>
        <source>%1 min</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 sa %2 dk</translation>
    </message>
</context>
<context>
    <name>NowPlayingWidget</name>
    <message>
        <source>Not Playing</source>
        <translation>Çalmıyor</translation>
    </message>
    <message>
        <source>Music player or Spotify</source>
        <translation>Müzik çalar veya Spotify</translation>
    </message>
</context>
<context>
    <name>ParcelDelivery</name>
    <message>
        <source>Delivered</source>
        <translation>Teslim edildi</translation>
    </message>
    <message>
        <source>No recent updates</source>
        <translation>Yeni güncelleme yok</translation>
    </message>
    <message>
        <source>In transit</source>
        <translation>Yolda</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Teslim almaya hazır</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Dağıtımda</translation>
    </message>
    <message>
        <source>Not found yet</source>
        <translation>Henüz bulunamadı</translation>
    </message>
    <message>
        <source>Delivery attempt failed</source>
        <translation>Teslim denemesi başarısız</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>İlgi gerekiyor</translation>
    </message>
    <message>
        <source>Label created</source>
        <translation>Etiket oluşturuldu</translation>
    </message>
    <message>
        <source>today</source>
        <translation>bugün</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>yarın</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, such as “Mon 6 May”.
----------
%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>beklenen %1</translation>
    </message>
</context>
<context>
    <name>ParcelForm</name>
    <message>
        <source>Adding…</source>
        <translation>Ekleniyor…</translation>
    </message>
    <message>
        <source>Tracking number</source>
        <translation>Takip numarası</translation>
    </message>
    <message>
        <source>What is it? e.g. New headphones</source>
        <translation>Ne bu? ör. Yeni kulaklık</translation>
    </message>
</context>
<context>
    <name>ParcelService</name>
    <message>
        <source>Parcel is unreachable</source>
        <translation>Parcel&apos;e ulaşılamıyor</translation>
    </message>
    <message>
        <source>Check your Parcel API key</source>
        <translation>Parcel API anahtarınızı denetleyin</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Etkin gönderi yok</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Teslim edildi</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 teslim edildi.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Teslim almaya hazır</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 teslim alınmayı bekliyor.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Dağıtımda</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 bugün geliyor.</translation>
    </message>
    <message>
        <source>Add your Parcel API key first.</source>
        <translation>Önce Parcel API anahtarınızı ekleyin.</translation>
    </message>
    <message>
        <source>Parcel is unreachable.</source>
        <translation>Parcel&apos;e ulaşılamıyor.</translation>
    </message>
    <message>
        <source>Parcel didn&apos;t accept it.</source>
        <translation>Parcel bunu kabul etmedi.</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>Not available yet</source>
        <translation>Henüz kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>PlacementDetail</name>
    <message>
        <source>Sits just above the desktop&apos;s dock.</source>
        <translation>Masaüstünün dock&apos;unun hemen üstünde durur.</translation>
    </message>
    <message>
        <source>Just below the top panel at the top of the screen.</source>
        <translation>Ekranın üstünde, üst panelin hemen altında.</translation>
    </message>
    <message>
        <source>Along the left edge; widgets arrange themselves in columns.</source>
        <translation>Sol kenar boyunca; widget&apos;lar sütunlara dizilir.</translation>
    </message>
    <message>
        <source>Along the right edge; widgets arrange themselves in columns.</source>
        <translation>Sağ kenar boyunca; widget&apos;lar sütunlara dizilir.</translation>
    </message>
    <message>
        <source>Floats freely — drag it anywhere by its grip.</source>
        <translation>Serbestçe durur — tutamağından istediğiniz yere sürükleyin.</translation>
    </message>
    <message>
        <source>Floats freely, and you resize it by dragging its edges.</source>
        <translation>Serbestçe durur; kenarlarını sürükleyerek boyutlandırırsınız.</translation>
    </message>
    <message>
        <source>Takes the dock&apos;s place at the bottom edge — set the dock to hide automatically.</source>
        <translation>Alt kenarda rıhtımın yerini alır — rıhtımı otomatik gizlenecek biçimde ayarlayın.</translation>
    </message>
    <message>
        <source>Bottom of screen</source>
        <translation>Ekranın altı</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Alt kenar</translation>
    </message>
    <message>
        <source>Sits at the bottom of the screen, above any panel there.</source>
        <translation>Ekranın altında, varsa panelin üstünde durur.</translation>
    </message>
    <message>
        <source>Sits on the screen&apos;s very bottom edge, covering any panel there.</source>
        <translation>Ekranın en alt kenarında durur, varsa paneli örter.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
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
        <translation>Her profil kendi widget&apos;larını, sıralarını ve çubuğun konumunu, stilini ve boyutunu hatırlar. Geçiş yaptığınızda değişiklikler etkin profile kaydedilir. Sistem tepsisi simgesinden hızlıca geçin.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Yeni Profil</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Kullan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Change color</source>
        <translation>Rengi değiştir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Projeyi sil</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Remove step</source>
        <translation>Adımı kaldır</translation>
    </message>
    <message>
        <source>Next step…</source>
        <translation>Sonraki adım…</translation>
    </message>
</context>
<context>
    <name>ProjectRules</name>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>%1 is how many steps are done, %2 how many there are, %3 the percentage done.</extracomment>
        <translation>%1/%2 · %3</translation>
    </message>
</context>
<context>
    <name>ProjectsEditor</name>
    <message>
        <source>Projects</source>
        <translation>Projeler</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Yeni proje</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Add what you&apos;re working on and its steps. Each step you check off moves the project forward; without steps, use the slider.</source>
        <translation>Üzerinde çalıştığınız işi ve adımlarını ekleyin. İşaretlediğiniz her adım projeyi ilerletir; adım yoksa kaydırıcıyı kullanın.</translation>
    </message>
</context>
<context>
    <name>ProjectsEditorModel</name>
    <message>
        <source>Add a step…</source>
        <translation>Adım ekle…</translation>
    </message>
    <message>
        <source>Add another step…</source>
        <translation>Bir adım daha ekle…</translation>
    </message>
</context>
<context>
    <name>ProjectsTile</name>
    <message>
        <source>No next step</source>
        <translation>Sonraki adım yok</translation>
    </message>
    <message>
        <source>Add a project</source>
        <translation>Bir proje ekleyin</translation>
    </message>
    <message>
        <source>All projects done</source>
        <translation>Tüm projeler bitti</translation>
    </message>
</context>
<context>
    <name>ProjectsWidget</name>
    <message>
        <source>Projects</source>
        <translation>Projeler</translation>
    </message>
    <message>
        <source>Your projects — click to update progress and next steps</source>
        <translation>Projeleriniz — ilerlemeyi ve sonraki adımları güncellemek için tıklayın</translation>
    </message>
</context>
<context>
    <name>QRCodePanel</name>
    <message>
        <source>Copy a link or some text, or type it below.</source>
        <translation>Bir bağlantı veya metin kopyalayın ya da aşağıya yazın.</translation>
    </message>
    <message>
        <source>Link or text</source>
        <translation>Bağlantı veya metin</translation>
    </message>
</context>
<context>
    <name>QRCodeWidget</name>
    <message>
        <source>QR Code</source>
        <translation>QR Kodu</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Panodan</translation>
    </message>
    <message>
        <source>Turn the copied link or text into a QR code to scan with your phone</source>
        <translation>Kopyalanan bağlantıyı veya metni telefonunuzla taramak için QR koduna dönüştürün</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Write a note</source>
        <translation>Bir not yazın</translation>
    </message>
</context>
<context>
    <name>QuickNoteWidget</name>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>A quick note, saved automatically</source>
        <translation>Otomatik kaydedilen hızlı bir not</translation>
    </message>
</context>
<context>
    <name>QuickSendModel</name>
    <message>
        <source>Couldn&apos;t send. Check that a mail app is set up to open email links.</source>
        <translation>Gönderilemedi. E-posta bağlantılarını açacak bir posta uygulamasının ayarlı olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send. Check that an app for text messages (sms: links) is installed, and that the recipient is a phone number.</source>
        <translation>Gönderilemedi. Kısa mesaj uygulamasının (sms: bağlantıları) kurulu olduğunu ve alıcının bir telefon numarası olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>Handed to your mail app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Posta uygulamanıza aktarıldı: oradan gönderin. Alıcı: %1</translation>
    </message>
    <message>
        <source>Handed to your phone app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Telefon uygulamanıza aktarıldı: oradan gönderin. Alıcı: %1</translation>
    </message>
</context>
<context>
    <name>QuickSendView</name>
    <message>
        <source>Quick</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>To: name, phone number or email</source>
        <translation>Kime: ad, telefon numarası veya e-posta</translation>
    </message>
    <message>
        <source>Add people to your desktop&apos;s address book (Contacts) to get suggestions.</source>
        <translation>Öneri almak için masaüstünüzün adres defterine (Kişiler) kişi ekleyin.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>QuickSendWidget</name>
    <message>
        <source>Quick</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Message or email</source>
        <translation>Mesaj veya e-posta</translation>
    </message>
    <message>
        <source>Send a quick message or email</source>
        <translation>Hızlı bir mesaj veya e-posta gönderin</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Dark Mode</source>
        <translation>Koyu Mod</translation>
    </message>
    <message>
        <source>Keep Awake — the display won&apos;t sleep</source>
        <translation>Uyanık Tut — ekran uykuya geçmez</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Masaüstü Simgelerini Gizle</translation>
    </message>
    <message>
        <source>Dark Mode can be switched here on GNOME and KDE Plasma; on this desktop, use its appearance settings</source>
        <translation>Koyu Mod, GNOME ve KDE Plasma üzerinde buradan değiştirilebilir; bu masaüstünde kendi görünüm ayarlarını kullanın</translation>
    </message>
    <message>
        <source>Desktop icons can be hidden here on Xfce only</source>
        <translation>Masaüstü simgeleri buradan yalnızca Xfce üzerinde gizlenebilir</translation>
    </message>
</context>
<context>
    <name>RecentPhotosWidget</name>
    <message>
        <source>Recent Photos</source>
        <translation>Son Fotoğraflar</translation>
    </message>
    <message>
        <source>No photos yet</source>
        <translation>Henüz fotoğraf yok</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the photo&apos;s number, %2 how many photos there are.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Your latest photos — click to open the Pictures folder</source>
        <translation>En son fotoğraflarınız — Resimler klasörünü açmak için tıklayın</translation>
    </message>
    <message>
        <source>Can&apos;t read Pictures</source>
        <translation>Resimler okunamıyor</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Show My Photos</source>
        <translation>Fotoğraflarımı Göster</translation>
    </message>
</context>
<context>
    <name>ReminderListView</name>
    <message>
        <source>Reminders</source>
        <translation>Anımsatıcılar</translation>
    </message>
    <message>
        <source>Nothing left to do.</source>
        <translation>Yapacak bir şey kalmadı.</translation>
    </message>
    <message>
        <source>Mark as completed</source>
        <translation>Tamamlandı olarak işaretle</translation>
    </message>
    <message>
        <source>New reminder, press Enter</source>
        <translation>Yeni anımsatıcı, Enter&apos;a basın</translation>
    </message>
    <message>
        <source>Open Calendar App</source>
        <translation>Takvim Uygulamasını Aç</translation>
    </message>
</context>
<context>
    <name>RemindersModel</name>
    <message>
        <source>All done</source>
        <translation>Hepsi bitti</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
</context>
<context>
    <name>RemindersWidget</name>
    <message>
        <source>Reminders</source>
        <translation>Anımsatıcılar</translation>
    </message>
    <message>
        <source>Your reminders · click to see and complete them</source>
        <translation>Anımsatıcılarınız · görmek ve tamamlamak için tıklayın</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>Area</source>
        <translation>Alan</translation>
    </message>
    <message>
        <source>Capture part of the screen</source>
        <translation>Ekranın bir bölümünü yakala</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Capture a window</source>
        <translation>Bir pencere yakala</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Capture the entire screen</source>
        <translation>Tüm ekranı yakala</translation>
    </message>
</context>
<context>
    <name>SettingEnums</name>
    <message>
        <source>Top of screen</source>
        <translation>Ekranın üstü</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Sol kenar</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Sağ kenar</translation>
    </message>
    <message>
        <source>Free — drag it anywhere</source>
        <translation>Serbest — istediğiniz yere sürükleyin</translation>
    </message>
    <message>
        <source>Free — drag and resize</source>
        <translation>Serbest — sürükle ve boyutlandır</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Cam</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafit</translation>
    </message>
    <message>
        <source>Shrink the bar</source>
        <translation>Çubuğu küçült</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>Most traded on %1</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>%1&apos;de en çok işlem gören</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Piyasa değeri</translation>
    </message>
    <message>
        <source>Above the dock</source>
        <translation>Rıhtımın Üstünde</translation>
    </message>
    <message>
        <source>Bottom edge (dock hidden)</source>
        <translation>Alt Kenar (rıhtım gizli)</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget&apos;lar</translation>
    </message>
    <message>
        <source>Widget Options</source>
        <translation>Widget Ayarları</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Piyasalar</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Yapay Zekâ Kullanımı</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Startup, where the bar sits, and keyboard shortcuts.</source>
        <translation>Başlangıç, çubuğun konumu ve klavye kısayolları.</translation>
    </message>
    <message>
        <source>Style, accent color and size of the bar.</source>
        <translation>Çubuğun stili, vurgu rengi ve boyutu.</translation>
    </message>
    <message>
        <source>Click a widget to add it to your bar or remove it.</source>
        <translation>Çubuğunuza eklemek veya kaldırmak için bir widget&apos;a tıklayın.</translation>
    </message>
    <message>
        <source>The order of your widgets, and their settings.</source>
        <translation>Widget&apos;larınızın sırası ve ayarları.</translation>
    </message>
    <message>
        <source>The apps in the Favorite Apps widget.</source>
        <translation>Sık Kullanılan Uygulamalar widget&apos;ındaki uygulamalar.</translation>
    </message>
    <message>
        <source>Different sets of widgets for work, home or travel.</source>
        <translation>İş, ev veya yolculuk için farklı widget setleri.</translation>
    </message>
    <message>
        <source>Stocks and crypto data sources.</source>
        <translation>Hisse ve kripto veri kaynakları.</translation>
    </message>
    <message>
        <source>Plan limits and API spending for your AI tools.</source>
        <translation>Yapay zekâ araçlarınızın plan sınırları ve API harcaması.</translation>
    </message>
    <message>
        <source>Meeting, water and battery reminders.</source>
        <translation>Toplantı, su ve pil hatırlatmaları.</translation>
    </message>
    <message>
        <source>Version, help and data sources.</source>
        <translation>Sürüm, yardım ve veri kaynakları.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Tamsel Settings</source>
        <translation>Tamsel Ayarları</translation>
    </message>
</context>
<context>
    <name>SeventeenTrackService</name>
    <message>
        <source>Delivered</source>
        <translation>Teslim edildi</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 teslim edildi.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Teslim almaya hazır</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 teslim alınmayı bekliyor.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>Dağıtımda</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 bugün geliyor.</translation>
    </message>
    <message>
        <source>Add your 17TRACK key first.</source>
        <translation>Önce 17TRACK anahtarınızı ekleyin.</translation>
    </message>
    <message>
        <source>17TRACK is unreachable.</source>
        <translation>17TRACK&apos;e ulaşılamıyor.</translation>
    </message>
    <message>
        <source>Check your 17TRACK key.</source>
        <translation>17TRACK anahtarınızı denetleyin.</translation>
    </message>
    <message>
        <source>17TRACK didn&apos;t accept that number.</source>
        <translation>17TRACK bu numarayı kabul etmedi.</translation>
    </message>
</context>
<context>
    <name>SiteMonitor</name>
    <message>
        <source>%1 is down</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 çalışmıyor</translation>
    </message>
    <message>
        <source>Tamsel couldn&apos;t reach %1. It checks again every 5 minutes.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Tamsel %1 adresine ulaşamadı. 5 dakikada bir yeniden denetler.</translation>
    </message>
    <message>
        <source>%1 is back up</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 yeniden çalışıyor</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Error %1</source>
        <extracomment>%1 is an HTTP status number, such as 503.</extracomment>
        <translation>Hata %1</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Ulaşılamıyor</translation>
    </message>
    <message numerus="yes">
        <source>%n down</source>
        <translation>
            <numerusform>%n çalışmıyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n up</source>
        <translation>
            <numerusform>%n sitenin tümü çalışıyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <extracomment>%1 is the time of the last check.</extracomment>
        <translation>Denetlendi %1</translation>
    </message>
</context>
<context>
    <name>SiteStatusPanel</name>
    <message>
        <source>Site Status</source>
        <translation>Site Durumu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address.</source>
        <translation>Bu bir web adresi değil.</translation>
    </message>
    <message>
        <source>Checked every 5 minutes; you get a notification when a site goes down.</source>
        <translation>5 dakikada bir denetlenir; bir site çöktüğünde bildirim alırsınız.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Şimdi Denetle</translation>
    </message>
</context>
<context>
    <name>SiteStatusWidget</name>
    <message>
        <source>Site Status</source>
        <translation>Site Durumu</translation>
    </message>
    <message>
        <source>Add a site to watch</source>
        <translation>İzlenecek bir site ekleyin</translation>
    </message>
    <message>
        <source>Watches your websites and tells you when one goes down · click to add sites</source>
        <translation>Web sitelerinizi izler ve biri çöktüğünde haber verir · site eklemek için tıklayın</translation>
    </message>
</context>
<context>
    <name>SourceChooser</name>
    <message>
        <source>How do you want to track deliveries?</source>
        <translation>Gönderileri nasıl takip etmek istersiniz?</translation>
    </message>
</context>
<context>
    <name>SourceChooserModel</name>
    <message>
        <source>I use Parcel (Premium)</source>
        <translation>Parcel (Premium) kullanıyorum</translation>
    </message>
    <message>
        <source>Your deliveries from the Parcel app, updated automatically.</source>
        <translation>Parcel uygulamasındaki gönderileriniz, otomatik güncellenir.</translation>
    </message>
    <message>
        <source>I have a 17TRACK account</source>
        <translation>17TRACK hesabım var</translation>
    </message>
    <message>
        <source>Add tracking numbers here; 17TRACK finds the carrier and updates the status. Free for 200 deliveries.</source>
        <translation>Takip numaralarını buraya ekleyin; 17TRACK kargo firmasını bulur ve durumu günceller. 200 gönderiye kadar ücretsiz.</translation>
    </message>
    <message>
        <source>Just my tracking numbers</source>
        <translation>Yalnızca takip numaralarım</translation>
    </message>
    <message>
        <source>No account. Keep your tracking numbers here and open each carrier&apos;s tracking page with one click.</source>
        <translation>Hesap yok. Takip numaralarınızı burada saklayın ve kargo firmasının takip sayfasını tek tıkla açın.</translation>
    </message>
</context>
<context>
    <name>SpeedWidget</name>
    <message>
        <source>Upload</source>
        <translation>Yükleme</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndirme</translation>
    </message>
</context>
<context>
    <name>StatChartWidget</name>
    <message>
        <source>Memory</source>
        <translation>Bellek</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>İşlemci</translation>
    </message>
    <message>
        <source>Click for full system details</source>
        <translation>Tüm sistem ayrıntıları için tıklayın</translation>
    </message>
</context>
<context>
    <name>StockSearchPanel</name>
    <message>
        <source>Company or symbol, e.g. Tesla or TSLA</source>
        <translation>Şirket veya sembol, ör. Tesla veya TSLA</translation>
    </message>
</context>
<context>
    <name>StockSymbolsPicker</name>
    <message>
        <source>Add Stock</source>
        <translation>Hisse Ekle</translation>
    </message>
    <message>
        <source>Each Stocks widget shows 4 stocks. You can add up to 4 Stocks widgets, each anywhere on the bar:</source>
        <translation>Her Hisseler widget&apos;ı 4 hisse gösterir. Çubuğun herhangi bir yerine en çok 4 Hisseler widget&apos;ı ekleyebilirsiniz:</translation>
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
        <translation>Hisse ekle</translation>
    </message>
</context>
<context>
    <name>StocksPanel</name>
    <message>
        <source>Stocks</source>
        <translation>Hisseler</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a stock symbol, such as AAPL.</extracomment>
        <translation>%1 öğesini kaldır</translation>
    </message>
    <message>
        <source>Add a stock: name or symbol</source>
        <translation>Hisse ekle: ad veya sembol</translation>
    </message>
</context>
<context>
    <name>StocksPanelModel</name>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
</context>
<context>
    <name>StocksService</name>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Add your Finnhub key</source>
        <translation>Finnhub anahtarınızı ekleyin</translation>
    </message>
    <message>
        <source>Add symbols</source>
        <translation>Sembol ekleyin</translation>
    </message>
    <message>
        <source>No data — check the key and symbols</source>
        <translation>Veri yok — anahtarı ve sembolleri denetleyin</translation>
    </message>
    <message>
        <source>Data: Finnhub · US stocks and ETFs on the free plan · 4 stocks per widget</source>
        <translation>Veri: Finnhub · ücretsiz planda ABD hisseleri ve ETF&apos;ler · widget başına 4 hisse</translation>
    </message>
</context>
<context>
    <name>StocksWidget</name>
    <message>
        <source>Stocks</source>
        <translation>Hisseler</translation>
    </message>
    <message>
        <source>Click to add or remove stocks</source>
        <translation>Hisse eklemek veya kaldırmak için tıklayın</translation>
    </message>
</context>
<context>
    <name>StocksWidgetModel</name>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
</context>
<context>
    <name>StopwatchWidget</name>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
</context>
<context>
    <name>StorageModel</name>
    <message>
        <source>%1 free</source>
        <extracomment>%1 is an amount of disk space, such as “120 GB”.</extracomment>
        <translation>%1 boş</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>%1 is the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>/ %1</translation>
    </message>
</context>
<context>
    <name>StorageWidget</name>
    <message>
        <source>Storage unavailable</source>
        <translation>Depolama kullanılamıyor</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>Space used on your system disk — click for disk usage</source>
        <translation>Sistem diskinizde kullanılan alan — disk kullanımı için tıklayın</translation>
    </message>
</context>
<context>
    <name>SuggestedAppsView</name>
    <message>
        <source>No suggestions yet — Tamsel learns as you use your computer.</source>
        <translation>Henüz öneri yok — Tamsel siz bilgisayarınızı kullandıkça öğrenir.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>SunModel</name>
    <message>
        <source>No sunrise or sunset today</source>
        <translation>Bugün gün doğumu veya batımı yok</translation>
    </message>
    <message>
        <source>Today, from sunrise to sunset</source>
        <translation>Bugün, gün doğumundan batımına</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%%1 aydınlık</translation>
    </message>
    <message>
        <source>Tonight: %1, from sunset to sunrise</source>
        <extracomment>%1 is the moon phase&apos;s name, such as “Waxing Crescent”.</extracomment>
        <translation>Bu gece: %1, gün batımından doğumuna</translation>
    </message>
</context>
<context>
    <name>SystemDetailMonitor</name>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>%1 cores · %2 performance + %3 efficiency</source>
        <extracomment>%1 is the number of CPU cores; %2 and %3 the numbers of performance and efficiency cores.</extracomment>
        <translation>%1 çekirdek · %2 performans + %3 verimlilik</translation>
    </message>
    <message numerus="yes">
        <source>%n cores</source>
        <translation>
            <numerusform>%n çekirdek</numerusform>
        </translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritik</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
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
        <translation>Yük %1 · Çalışma süresi %2</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Bellek</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the memory in use, %2 the total, such as “8 GB”.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Takas</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Baskı</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <extracomment>%1 is the free disk space, %2 the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>%2 diskin %1 kadarı boş</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Şarj oluyor</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Pilde</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n döngü</numerusform>
        </translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>En çok kullanan süreçler</translation>
    </message>
    <message>
        <source>CPU · Memory</source>
        <translation>İşlemci · Bellek</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Ölçülüyor…</translation>
    </message>
    <message>
        <source>Open System Monitor</source>
        <translation>Sistem İzleyicisini Aç</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>İşlemci</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Çekirdek</translation>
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
            <numerusform>%n bayt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>CPU</source>
        <translation>İşlemci</translation>
    </message>
    <message>
        <source>CPU, memory and battery · click for full stats</source>
        <translation>İşlemci, bellek ve pil · tüm istatistikler için tıklayın</translation>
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
        <translation>Hepsi bitti</translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>Todos</source>
        <translation>Yapılacaklar</translation>
    </message>
    <message>
        <source>Add a todo and press Enter</source>
        <translation>Yapılacak bir iş ekleyip Enter&apos;a basın</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Tamamlananları Temizle</translation>
    </message>
</context>
<context>
    <name>TodosWidget</name>
    <message>
        <source>Todos</source>
        <translation>Yapılacaklar</translation>
    </message>
</context>
<context>
    <name>TranslatePanel</name>
    <message>
        <source>Translate needs an offline translation engine (apertium) and a language pair installed.</source>
        <translation>Çevir, kurulu bir çevrim dışı çeviri motoru (apertium) ve bir dil çifti gerektirir.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <translation>Çeviriyi Kopyala</translation>
    </message>
</context>
<context>
    <name>TranslatePanelModel</name>
    <message>
        <source>Couldn&apos;t translate: %1</source>
        <extracomment>%1 is the error message of the translation engine, a whole sentence.</extracomment>
        <translation>Çevrilemedi: %1</translation>
    </message>
</context>
<context>
    <name>TranslateWidget</name>
    <message>
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Kopyalanan metin</translation>
    </message>
    <message>
        <source>Translate the copied text on this computer, offline</source>
        <translation>Kopyalanan metni bu bilgisayarda çevrim dışı çevirin</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Show / Hide Tamsel</source>
        <translation>Tamsel&apos;i Göster / Gizle</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Add Widgets…</source>
        <translation>Widget Ekle…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Tamsel&apos;den Çık</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Geçerli Düzenden Yeni Profil</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Profilleri Yönet…</translation>
    </message>
</context>
<context>
    <name>TripAlertTile</name>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Charge these before you leave</source>
        <translation>Çıkmadan önce bunları şarj edin</translation>
    </message>
</context>
<context>
    <name>TripBatteryAlerts</name>
    <message>
        <source>Dinner with friends</source>
        <translation>Arkadaşlarla akşam yemeği</translation>
    </message>
    <message>
        <source>Your event</source>
        <translation>Etkinliğiniz</translation>
    </message>
    <message>
        <source>Charge your %1</source>
        <extracomment>%1 is a list of device names, such as “iPhone and AirPods”.</extracomment>
        <translation>Şarj edin: %1</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Akşam yemeği</translation>
    </message>
    <message>
        <source>Test alert from Tamsel. Battery: %1.</source>
        <extracomment>%1 is a list of devices with their charge, such as “iPhone 42%”.</extracomment>
        <translation>Tamsel&apos;den test uyarısı. Pil: %1.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3. Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 a list of devices with their charge.</extracomment>
        <translation>%3&apos;teki “%2” için %1 civarı çıkın. Pil: %4.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3 (about %4 min away). Battery: %5.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 the travel time in minutes, %5 a list of devices with their charge.</extracomment>
        <translation>%3&apos;teki “%2” için %1 civarı çıkın (yaklaşık %4 dk uzaklıkta). Pil: %5.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>şimdi</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1 in %2 · leave %3</source>
        <extracomment>%1 is the event&apos;s title, %2 the time until it starts, such as “2 h”, %3 the time to leave.</extracomment>
        <translation>%1, %2 sonra · çıkış %3</translation>
    </message>
    <message>
        <source>Charge your devices</source>
        <translation>Aygıtlarınızı şarj edin</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2. Battery: %3.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 a list of devices with their charge.</extracomment>
        <translation>%2 etkinliğiniz için %1 civarında çıkın. Pil: %3.</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2 (about %3 min away). Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 the travel time in minutes, %4 a list of devices with their charge.</extracomment>
        <translation>%2 etkinliğiniz için %1 civarında çıkın (yaklaşık %3 dk uzakta). Pil: %4.</translation>
    </message>
</context>
<context>
    <name>UVIndexModel</name>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Çok yüksek</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Aşırı</translation>
    </message>
    <message>
        <source>No UV data</source>
        <translation>UV verisi yok</translation>
    </message>
    <message>
        <source>UV · %1</source>
        <extracomment>%1 is the UV level&apos;s name, such as “Moderate”.</extracomment>
        <translation>UV · %1</translation>
    </message>
    <message>
        <source>Peak %1 · %2</source>
        <extracomment>%1 is the day&apos;s highest UV index, a number; %2 the time it is reached.</extracomment>
        <translation>Zirve %1 · %2</translation>
    </message>
</context>
<context>
    <name>UVIndexWidget</name>
    <message>
        <source>Clear-sky UV index for your weather city, from MET Norway · sun protection is advised from 3</source>
        <translation>Hava durumu şehriniz için açık gök UV indeksi, MET Norway&apos;den · 3&apos;ten itibaren güneş koruması önerilir</translation>
    </message>
</context>
<context>
    <name>UnitCatalogue</name>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ağırlık</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hacim</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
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
        <translation>Bu bilgisayarda ayarlı VPN yok. Ağ ayarlarından bir tane ekleyin veya VPN sağlayıcınızın uygulamasını kurun.</translation>
    </message>
    <message>
        <source>Some VPN apps only connect from their own app.</source>
        <translation>Bazı VPN&apos;ler yalnızca kendi uygulamalarından bağlanır.</translation>
    </message>
    <message>
        <source>VPN Settings…</source>
        <translation>VPN Ayarları…</translation>
    </message>
</context>
<context>
    <name>VPNService</name>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Bağlantı kesiliyor…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Work VPN</source>
        <translation>İş VPN&apos;i</translation>
    </message>
    <message>
        <source>No VPN set up</source>
        <translation>Ayarlı VPN yok</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
</context>
<context>
    <name>VPNWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Connect or disconnect the VPNs set up on this computer · click for all of them</source>
        <translation>Bu bilgisayarda ayarlı VPN&apos;lere bağlanın veya bağlantıyı kesin · hepsi için tıklayın</translation>
    </message>
</context>
<context>
    <name>VoiceMemoRecorder</name>
    <message>
        <source>Saved · %1</source>
        <extracomment>%1 is the recording&apos;s length, such as “0:42”.</extracomment>
        <translation>Kaydedildi · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Kayıt başlatılamadı</translation>
    </message>
    <message>
        <source>No microphone access</source>
        <translation>Mikrofon erişimi yok</translation>
    </message>
    <message>
        <source>Click to record</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>VoiceMemoWidget</name>
    <message>
        <source>Record a voice memo</source>
        <translation>Sesli not kaydet</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sesli Not</translation>
    </message>
    <message>
        <source>Show recordings in the file manager</source>
        <translation>Kayıtları dosya yöneticisinde göster</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Durdur ve kaydet</translation>
    </message>
</context>
<context>
    <name>VolumeMixer</name>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Open Spotify or your music player to set its volume here, separately from the system volume.</source>
        <translation>Ses düzeyini burada sistemden ayrı ayarlamak için Spotify&apos;ı veya müzik çalarınızı açın.</translation>
    </message>
    <message>
        <source>Music app volumes change only that app — a call in Zoom or another app keeps its volume.</source>
        <translation>Müzik uygulamasının ses düzeyi yalnızca o uygulamayı değiştirir — Zoom&apos;daki veya başka bir uygulamadaki arama kendi ses düzeyini korur.</translation>
    </message>
</context>
<context>
    <name>WaterTracker</name>
    <message>
        <source>Time for some water</source>
        <translation>Biraz su içme zamanı</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n glasses</source>
        <extracomment>%1 is how many glasses were drunk today; %n is the daily goal.</extracomment>
        <translation>
            <numerusform>%1/%n bardak</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal reached today</source>
        <translation>Bugünkü hedefe ulaşıldı</translation>
    </message>
    <message>
        <source>Next reminder %1</source>
        <extracomment>%1 is the time of the next reminder.</extracomment>
        <translation>Sonraki hatırlatma %1</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Hatırlatmalar kapalı</translation>
    </message>
    <message>
        <source>Glass %1 of %2 today. Click + on the Drink Water widget when you&apos;ve had it.</source>
        <extracomment>%1 is the glass&apos;s number today, %2 the daily goal in glasses.</extracomment>
        <translation>Bugün %2 bardağın %1. bardağı. İçtiğinizde Su İç widget&apos;ında +&apos;ya tıklayın.</translation>
    </message>
</context>
<context>
    <name>WaterWidget</name>
    <message>
        <source>Remove a Glass</source>
        <translation>Bir Bardak Çıkar</translation>
    </message>
    <message>
        <source>Start Today Over</source>
        <translation>Bugünü Sıfırla</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Anımsatıcılar</translation>
    </message>
    <message>
        <source>I drank a glass of water</source>
        <translation>Bir bardak su içtim</translation>
    </message>
</context>
<context>
    <name>WeatherCityPicker</name>
    <message>
        <source>Weather city</source>
        <translation>Hava durumu şehri</translation>
    </message>
    <message>
        <source>Choose a city</source>
        <translation>Bir şehir seçin</translation>
    </message>
    <message>
        <source>Search for a city</source>
        <translation>Şehir ara</translation>
    </message>
</context>
<context>
    <name>WeatherContent</name>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Hava durumu verileri MET Norway&apos;den</translation>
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
        <translation>%1 km/sa</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Rüzgâr</translation>
    </message>
    <message>
        <source>%1 wind</source>
        <extracomment>%1 is a compass point, as in “NE wind”.</extracomment>
        <translation>%1 rüzgârı</translation>
    </message>
    <message>
        <source>N</source>
        <translation>K</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>KD</translation>
    </message>
    <message>
        <source>E</source>
        <translation>D</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>GD</translation>
    </message>
    <message>
        <source>S</source>
        <translation>G</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>W</source>
        <translation>B</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>KB</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Set a city</source>
        <translation>Bir şehir belirleyin</translation>
    </message>
    <message>
        <source>City not found</source>
        <translation>Şehir bulunamadı</translation>
    </message>
    <message>
        <source>Weather offline</source>
        <translation>Hava durumu çevrim dışı</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Weather data from MET Norway · click to refresh</source>
        <translation>Hava durumu verileri MET Norway&apos;den · yenilemek için tıklayın</translation>
    </message>
</context>
<context>
    <name>WebSearchPanel</name>
    <message>
        <source>Search the web</source>
        <translation>Web&apos;de ara</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>WebSearchWidget</name>
    <message>
        <source>Search the web…</source>
        <translation>Web&apos;de ara…</translation>
    </message>
    <message>
        <source>Search the web in your browser</source>
        <translation>Tarayıcınızda web&apos;de arayın</translation>
    </message>
</context>
<context>
    <name>WeekWidget</name>
    <message>
        <source>Week</source>
        <translation>Hafta</translation>
    </message>
    <message>
        <source>The next 7 days; a dot marks days with events. Click to open your calendar app.</source>
        <translation>Sonraki 7 gün; nokta etkinlikli günleri işaretler. Takvim uygulamanızı açmak için tıklayın.</translation>
    </message>
</context>
<context>
    <name>WidgetCategory</name>
    <message>
        <source>Clocks</source>
        <translation>Saatler</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Verimlilik</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Hava Durumu</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Piyasalar</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medya</translation>
    </message>
    <message>
        <source>Tools &amp; Files</source>
        <translation>Araçlar ve Dosyalar</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryController</name>
    <message>
        <source>Add Widgets</source>
        <translation>Widget Ekle</translation>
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
        <translation>Çubuğunuzda — kaldırmak için tıklayın</translation>
    </message>
    <message>
        <source>Click to add it to your bar</source>
        <translation>Çubuğunuza eklemek için tıklayın</translation>
    </message>
    <message>
        <source>No widgets match “%1”.</source>
        <extracomment>%1 is the text typed in the search field.</extracomment>
        <translation>“%1” ile eşleşen widget yok.</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryView</name>
    <message>
        <source>Profile you&apos;re editing</source>
        <translation>Düzenlediğiniz profil</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Geçerli Düzenden Yeni Profil</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Profilleri Yönet…</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget&apos;lar</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Search widgets</source>
        <translation>Widget ara</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Order and Options…</source>
        <translation>Sıra ve Seçenekler…</translation>
    </message>
    <message numerus="yes">
        <source>%n on your bar · click a widget to add or remove it</source>
        <translation>
            <numerusform>Çubuğunuzda %n · eklemek veya kaldırmak için bir widget&apos;a tıklayın</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Clock</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Dünya Saatleri</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Hava Durumu</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Hisseler</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Kripto İlk 5</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Dönüştürücü</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Sık Kullanılan Uygulamalar</translation>
    </message>
    <message>
        <source>System Stats</source>
        <translation>Sistem İstatistikleri</translation>
    </message>
    <message>
        <source>Network Speed</source>
        <translation>Ağ Hızı</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Aygıt Pilleri</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Hızlı Geçişler</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Odak Zamanlayıcı</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Yapılacaklar</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Anımsatıcılar</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Hızlı Not</translation>
    </message>
    <message>
        <source>Quick Message / Email</source>
        <translation>Hızlı Mesaj / E-posta</translation>
    </message>
    <message>
        <source>Ask (on-device AI)</source>
        <translation>Sor (yerel yapay zekâ)</translation>
    </message>
    <message>
        <source>Amazon Deliveries</source>
        <translation>Amazon Gönderileri</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Dosya Rafı</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Renk Seçici</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Pano Geçmişi</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Şimdi Çalıyor</translation>
    </message>
    <message>
        <source>Year Progress</source>
        <translation>Yıl İlerlemesi</translation>
    </message>
    <message>
        <source>Month Progress</source>
        <translation>Ay İlerlemesi</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Gün İlerlemesi</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Su İç</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Ekran Görüntüsü</translation>
    </message>
    <message>
        <source>Recent Photos</source>
        <translation>Son Fotoğraflar</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Mikrofonu Sessize Al</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>ASCII Table</source>
        <translation>ASCII Tablosu</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projeler</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Kronometre</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sesli Not</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Ses Çıkışı</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Web Araması</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Dosya Bul</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Uygulama Değiştirici</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Yer İmleri</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Saatlik Tahmin</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Rüzgâr</translation>
    </message>
    <message>
        <source>Sunrise &amp; Sunset</source>
        <translation>Gün Doğumu ve Batımı</translation>
    </message>
    <message>
        <source>CPU Chart</source>
        <translation>İşlemci Grafiği</translation>
    </message>
    <message>
        <source>Memory Chart</source>
        <translation>Bellek Grafiği</translation>
    </message>
    <message>
        <source>Network Chart</source>
        <translation>Ağ Grafiği</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Hafta</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Bugünün Ajandası</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Sonraki Toplantı</translation>
    </message>
    <message>
        <source>Unread Mail</source>
        <translation>Okunmamış Posta</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Sık Kullanılan Kişi</translation>
    </message>
    <message>
        <source>Stocks (Compact)</source>
        <translation>Hisseler (Küçük)</translation>
    </message>
    <message>
        <source>Flip Clock</source>
        <translation>Kapaklı Saat</translation>
    </message>
    <message>
        <source>Analog Clock (White)</source>
        <translation>Analog Saat (Beyaz)</translation>
    </message>
    <message>
        <source>Analog Clock (Black)</source>
        <translation>Analog Saat (Siyah)</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>İndirme Hızı</translation>
    </message>
    <message>
        <source>Upload Speed</source>
        <translation>Yükleme Hızı</translation>
    </message>
    <message>
        <source>Screen Mirroring</source>
        <translation>Ekran Yansıtma</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Geri Sayım</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Alışkanlıklar</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Ay Evresi</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR Kodu</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Pil Sağlığı</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Uyanık Tut</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Yapay Zekâ Kullanımı</translation>
    </message>
    <message>
        <source>Stocks 2</source>
        <translation>Hisseler 2</translation>
    </message>
    <message>
        <source>Stocks 3</source>
        <translation>Hisseler 3</translation>
    </message>
    <message>
        <source>Stocks 4</source>
        <translation>Hisseler 4</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Etkinlikler</translation>
    </message>
    <message>
        <source>Analog Clock (White, small)</source>
        <translation>Analog Saat (Beyaz, küçük)</translation>
    </message>
    <message>
        <source>Analog Clock (Black, small)</source>
        <translation>Analog Saat (Siyah, küçük)</translation>
    </message>
    <message>
        <source>Day Plan</source>
        <translation>Gün Planı</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda (no date)</source>
        <translation>Bugünün Ajandası (tarihsiz)</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Gönderiler</translation>
    </message>
    <message>
        <source>Your Year</source>
        <translation>Yılınız</translation>
    </message>
    <message>
        <source>Project 2</source>
        <translation>Proje 2</translation>
    </message>
    <message>
        <source>Project 3</source>
        <translation>Proje 3</translation>
    </message>
    <message>
        <source>Project 4</source>
        <translation>Proje 4</translation>
    </message>
    <message>
        <source>Project 5</source>
        <translation>Proje 5</translation>
    </message>
    <message>
        <source>Project 6</source>
        <translation>Proje 6</translation>
    </message>
    <message>
        <source>Daytime</source>
        <translation>Gündüz</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Gece</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>UV İndeksi</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Next Holiday</source>
        <translation>Sonraki Tatil</translation>
    </message>
    <message>
        <source>Site Status</source>
        <translation>Site Durumu</translation>
    </message>
    <message>
        <source>Dev Tools</source>
        <translation>Geliştirici Araçları</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>İçecekler</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsModel</name>
    <message>
        <source>Follows your stocks</source>
        <translation>Hisselerinizi izler</translation>
    </message>
    <message>
        <source>Follows your unfinished projects</source>
        <translation>Bitmemiş projelerinizi izler</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <extracomment>%1 is a list of hook file names.</extracomment>
        <translation>Eksik: %1</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Henüz seçilmedi</translation>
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
        <translation>Yalnızca takip numaraları</translation>
    </message>
    <message>
        <source>The first one set up</source>
        <translation>İlk ayarlanan</translation>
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
        <translation>✓ İki betik de bulundu</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsSettings</name>
    <message>
        <source>On your bar — drag to reorder</source>
        <translation>Çubuğunuzda — sıralamak için sürükleyin</translation>
    </message>
    <message>
        <source>No widgets yet — add some on the Widgets page.</source>
        <translation>Henüz widget yok — Widget&apos;lar sayfasından ekleyin.</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Çubuktan kaldır</translation>
    </message>
    <message>
        <source>Weather and clocks</source>
        <translation>Hava durumu ve saatler</translation>
    </message>
    <message>
        <source>Reminders list</source>
        <translation>Anımsatıcı listesi</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Tüm listeler</translation>
    </message>
    <message>
        <source>Default length</source>
        <translation>Varsayılan süre</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>Turn on Do Not Disturb while the timer runs</source>
        <translation>Zamanlayıcı çalışırken Rahatsız Etmeyin&apos;i aç</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb on</source>
        <translation>Rahatsız Etmeyin&apos;i açan betik</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb off</source>
        <translation>Rahatsız Etmeyin&apos;i kapatan betik</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Betikler Klasörünü Aç</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Denetle</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Gönderiler</translation>
    </message>
    <message>
        <source>Track deliveries with</source>
        <translation>Gönderileri şununla takip et</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Parcel API anahtarı</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>17TRACK API anahtarı</translation>
    </message>
    <message>
        <source>Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier&apos;s tracking page.</source>
        <translation>Parcel, Parcel uygulamanızdaki gönderileri gösterir. 17TRACK buraya eklediğiniz takip numaralarını izler (200&apos;e kadar ücretsiz). Hesap olmadan Tamsel takip numaralarınızı saklar ve her kargo firmasının takip sayfasını açar.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Posta</translation>
    </message>
    <message>
        <source>Count unread mail in</source>
        <translation>Okunmamış postaları say:</translation>
    </message>
    <message>
        <source>Evolution and Thunderbird count as open while they run; Thunderbird&apos;s own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.</source>
        <translation>Evolution ve Thunderbird çalıştıkları sürece açık sayılır; Thunderbird&apos;ün kendi sayısı dışarıdan okunamaz. Maildir $MAILDIR, ~/Maildir ve ~/.mail içinde aranır.</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Odak Zamanlayıcı</translation>
    </message>
    <message>
        <source>On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.</source>
        <translation>GNOME&apos;da iki betik, varsayılan adlarını korudukça dosya olmadan çalışır: Tamsel Rahatsız Etmeyin&apos;i kendisi değiştirir. Başka yerlerde veya kendi şeyinizi çalıştırmak için betikler klasörüne (~/.config/tamsel/hooks) tam olarak o adla çalıştırılabilir bir dosya koyun; zamanlayıcı başlarken veya dururken argümansız çalışır.</translation>
    </message>
</context>
<context>
    <name>WidthHandle</name>
    <message>
        <source>Drag to change the width</source>
        <translation>Genişliği değiştirmek için sürükleyin</translation>
    </message>
</context>
<context>
    <name>WindowListNote</name>
    <message>
        <source>This desktop doesn&apos;t share its list of windows.</source>
        <translation>Bu masaüstü pencere listesini paylaşmıyor.</translation>
    </message>
</context>
<context>
    <name>WorldClockModel</name>
    <message>
        <source>Local</source>
        <translation>Yerel</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>Add time zones in Settings</source>
        <translation>Ayarlar&apos;dan saat dilimi ekleyin</translation>
    </message>
    <message>
        <source>World Clocks · choose the cities in Settings → General</source>
        <translation>Dünya Saatleri · şehirleri Ayarlar → Genel&apos;den seçin</translation>
    </message>
</context>
<context>
    <name>WorldClocksModel</name>
    <message numerus="yes">
        <source>Up to %n cities.</source>
        <translation>
            <numerusform>En çok %n şehir.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares a time zone with a city you already have.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1, zaten eklediğiniz bir şehirle aynı saat dilimini paylaşıyor.</translation>
    </message>
    <message>
        <source>%1: time zone not found.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1: saat dilimi bulunamadı.</translation>
    </message>
</context>
<context>
    <name>WorldClocksPicker</name>
    <message>
        <source>Search for a city</source>
        <translation>Şehir ara</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Dünya Saatleri</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Şehir Ekle</translation>
    </message>
</context>
<context>
    <name>YourYearWidget</name>
    <message>
        <source>Your Year</source>
        <translation>Yılınız</translation>
    </message>
    <message>
        <source>Set your birthday</source>
        <translation>Doğum gününüzü belirleyin</translation>
    </message>
</context>
</TS>
