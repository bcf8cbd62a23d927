// GLib names a struct member "signals", which Qt defines as a keyword.
#undef signals
#include <libebook/libebook.h>

#include "Platform/Eds/EdsContacts.h"

#include <memory>

namespace EdsContacts {

namespace {

// Drops one GObject reference; unique_ptr skips the deleter for null, so g_object_unref never gets
// a null pointer.
template<typename T>
struct GFree
{
    void operator()(T *p) const { g_object_unref(p); }
};
template<typename T>
using GPtr = std::unique_ptr<T, GFree<T>>;

QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Walks the card's attributes in their own order and compares names without regard to case, so a
// card with two TEL lines, one written "tel", gives two values. Each value carries its own TYPE
// parameters.
QList<AddressCard::Value> values(EVCard *card, const char *attributeName)
{
    QList<AddressCard::Value> out;
    for (GList *a = e_vcard_get_attributes(card); a; a = a->next) {
        auto *attribute = static_cast<EVCardAttribute *>(a->data);
        if (g_ascii_strcasecmp(e_vcard_attribute_get_name(attribute), attributeName) != 0)
            continue;
        AddressCard::Value value;
        // The returned string is a fresh allocation, so it is freed once fromUtf8 has copied it.
        gchar *text = e_vcard_attribute_get_value(attribute);
        value.value = fromUtf8(text);
        g_free(text);
        // These strings still belong to the attribute and must not be freed here. Lower-casing
        // makes "HOME" and "home" the same type.
        for (GList *p = e_vcard_attribute_get_param(attribute, EVC_TYPE); p; p = p->next)
            value.types.append(fromUtf8(static_cast<const char *>(p->data)).toLower());
        out.append(value);
    }
    return out;
}

// e_contact_get_const lends strings owned by the contact; copying them lets the card outlive it. A
// missing field becomes a null QString.
AddressCard cardOf(EContact *contact)
{
    AddressCard card;
    card.givenName = fromUtf8(static_cast<const char *>(e_contact_get_const(contact, E_CONTACT_GIVEN_NAME)));
    card.familyName = fromUtf8(static_cast<const char *>(e_contact_get_const(contact, E_CONTACT_FAMILY_NAME)));
    card.organisation = fromUtf8(static_cast<const char *>(e_contact_get_const(contact, E_CONTACT_ORG)));
    card.formattedName = fromUtf8(static_cast<const char *>(e_contact_get_const(contact, E_CONTACT_FULL_NAME)));
    card.phones = values(E_VCARD(contact), EVC_TEL);
    card.emails = values(E_VCARD(contact), EVC_EMAIL);
    return card;
}

} // namespace

QList<AddressCard> parseVCards(const QByteArray &bytes)
{
    // Other programs' broken cards are left out quietly, not reported line by line.
    static const guint quiet = g_log_set_handler(
        "libebook-contacts", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE),
        [](const gchar *, GLogLevelFlags, const gchar *, gpointer) {}, nullptr);
    Q_UNUSED(quiet);
    QList<AddressCard> cards;
    // EVCard reads one card; a file may hold several, each from BEGIN to END.
    QByteArray current;
    bool inCard = false;
    // Only the copy used for matching is trimmed and upper-cased, so "begin:vcard\r" is recognised
    // while the card's text keeps its own case and line ends.
    for (const QByteArray &rawLine : bytes.split('\n')) {
        const QByteArray line = rawLine.trimmed().toUpper();
        if (line == "BEGIN:VCARD") {
            // Assigning, not appending, drops an earlier card that never reached its END line.
            current = rawLine + '\n';
            inCard = true;
            continue;
        }
        if (!inCard)
            continue;
        current += rawLine + '\n';
        if (line == "END:VCARD") {
            inCard = false;
            // The card is passed on as a C string, which a zero byte would cut short. Such a card,
            // or one that is not UTF-8, is dropped whole and the loop goes on to the next.
            if (!g_utf8_validate(current.constData(), current.size(), nullptr) || current.contains('\0'))
                continue;
            GPtr<EContact> contact(e_contact_new_from_vcard(current.constData()));
            if (contact)
                cards.append(cardOf(contact.get()));
        }
    }
    return cards;
}

// Without a registry the result is nullopt; an empty list means the registry answered but no
// contact was read.
std::optional<QList<AddressCard>> readDataServer(int timeoutSeconds)
{
    GError *error = nullptr;
    GPtr<ESourceRegistry> registry(e_source_registry_new_sync(nullptr, &error));
    if (!registry) {
        g_clear_error(&error);
        return std::nullopt;
    }
    QList<AddressCard> cards;
    GList *sources = e_source_registry_list_enabled(registry.get(), E_SOURCE_EXTENSION_ADDRESS_BOOK);
    EBookQuery *query = e_book_query_any_field_contains("");
    gchar *sexp = e_book_query_to_string(query);
    e_book_query_unref(query);
    for (GList *s = sources; s; s = s->next) {
        // The limit is given to each book anew, so waits add up: three books at 5 seconds can take
        // 15 to connect. A book that fails is skipped.
        GPtr<EClient> client(e_book_client_connect_sync(E_SOURCE(s->data), guint32(timeoutSeconds), nullptr, &error));
        if (!client) {
            // GLib needs the error pointer null again before the next book's call.
            g_clear_error(&error);
            continue;
        }
        GSList *contacts = nullptr;
        // A failing book adds what it gave, like any other.
        if (!e_book_client_get_contacts_sync(E_BOOK_CLIENT(client.get()), sexp, &contacts, nullptr, &error))
            g_clear_error(&error);
        for (GSList *c = contacts; c; c = c->next)
            cards.append(cardOf(E_CONTACT(c->data)));
        g_slist_free_full(contacts, g_object_unref);
    }
    g_free(sexp);
    g_list_free_full(sources, g_object_unref);
    return cards;
}

} // namespace EdsContacts
