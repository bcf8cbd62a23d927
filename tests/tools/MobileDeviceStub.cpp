// A stand-in for libimobiledevice, libusbmuxd's pairing records and libplist, exporting the
// functions Tamsel's phone reader looks up, for the tests of its library path. It knows three
// devices: a phone on both the cable and the network, with two watches (one without a
// level), and a tablet on the network only. A tiny property-list model backs the plist calls.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Node
{
    int type = 0; // 0 bool, 1 uint, 2 real, 3 string, 4 array, 5 dict
    bool b = false;
    std::uint64_t u = 0;
    double r = 0;
    std::string s;
    std::vector<Node *> items;
    std::vector<std::pair<std::string, Node *>> dict;
};

Node *make(int type)
{
    auto *n = new Node;
    n->type = type;
    return n;
}
Node *text(const std::string &s)
{
    Node *n = make(3);
    n->s = s;
    return n;
}
Node *number(std::uint64_t u)
{
    Node *n = make(1);
    n->u = u;
    return n;
}
Node *truth(bool b)
{
    Node *n = make(0);
    n->b = b;
    return n;
}
void destroy(Node *n)
{
    if (!n)
        return;
    for (Node *i : n->items)
        destroy(i);
    for (auto &[k, v] : n->dict)
        destroy(v);
    delete n;
}
char *duplicate(const std::string &s)
{
    char *c = static_cast<char *>(std::malloc(s.size() + 1));
    std::memcpy(c, s.c_str(), s.size() + 1);
    return c;
}

struct Device
{
    std::string udid;
    int connType;
};
const Device kDevices[] = {{"PHONE-A", 1}, {"PHONE-A", 2}, {"PAD-B", 2}};

struct Client
{
    std::string udid;
    std::vector<std::string> sent; // last request's command and keys
    std::string gizmo, key, command;
};

struct Event
{
    int event;
    const char *udid;
    int conn_type;
};
using Callback = void (*)(const Event *, void *);
std::thread g_events;

} // namespace

extern "C" {

// --- libimobiledevice ---
int idevice_event_subscribe(Callback callback, void *userdata)
{
    g_events = std::thread([callback, userdata] {
        for (const Device &d : kDevices) {
            Event e{1, d.udid.c_str(), d.connType};
            callback(&e, userdata);
        }
    });
    return 0;
}
int idevice_event_unsubscribe()
{
    if (g_events.joinable())
        g_events.join();
    return 0;
}
int idevice_new_with_options(void **device, const char *udid, int)
{
    *device = new std::string(udid);
    return 0;
}
int idevice_free(void *device)
{
    delete static_cast<std::string *>(device);
    return 0;
}
int lockdownd_client_new(void *device, void **client, const char *)
{
    auto *c = new Client;
    c->udid = *static_cast<std::string *>(device);
    *client = c;
    return 0;
}
int lockdownd_client_free(void *client)
{
    delete static_cast<Client *>(client);
    return 0;
}
int lockdownd_validate_pair(void *, void *)
{
    return 0;
}
int lockdownd_start_session(void *, const char *host, char **session, int *)
{
    if (!host || std::string(host) != "HOST-1")
        return -21;
    if (session)
        *session = duplicate("SESSION");
    return 0;
}
int lockdownd_stop_session(void *, const char *session)
{
    return session && std::string(session) == "SESSION" ? 0 : -1;
}
int lockdownd_get_value(void *client, const char *domain, const char *key, void **value)
{
    const std::string udid = static_cast<Client *>(client)->udid;
    const std::string d = domain ? domain : "";
    const std::string k = key ? key : "";
    const bool phone = udid == "PHONE-A";
    Node *n = nullptr;
    if (d == "com.apple.mobile.battery" && k == "BatteryCurrentCapacity")
        n = number(phone ? 28 : 90);
    else if (d == "com.apple.mobile.battery" && k == "BatteryIsCharging")
        n = truth(!phone);
    else if (d.empty() && k == "DeviceClass")
        n = text(phone ? "iPhone" : "iPad");
    else if (d.empty() && k == "DeviceName")
        n = text(phone ? "Anna's iPhone" : "Studio");
    *value = n;
    return n ? 0 : -8;
}
int lockdownd_start_service(void *client, const char *name, void **descriptor)
{
    if (std::string(name) != "com.apple.companion_proxy" || static_cast<Client *>(client)->udid != "PHONE-A")
        return -17;
    *descriptor = new int(1);
    return 0;
}
int lockdownd_service_descriptor_free(void *descriptor)
{
    delete static_cast<int *>(descriptor);
    return 0;
}
int companion_proxy_client_new(void *, void *, void **proxy)
{
    *proxy = new Client;
    return 0;
}
int companion_proxy_client_free(void *proxy)
{
    delete static_cast<Client *>(proxy);
    return 0;
}
int companion_proxy_send(void *proxy, void *message)
{
    auto *c = static_cast<Client *>(proxy);
    c->command = c->gizmo = c->key = "";
    for (auto &[k, v] : static_cast<Node *>(message)->dict) {
        if (k == "Command")
            c->command = v->s;
        else if (k == "GetValueGizmoUDIDKey")
            c->gizmo = v->s;
        else if (k == "GetValueKeyKey")
            c->key = v->s;
    }
    return 0;
}
int companion_proxy_receive(void *proxy, void **reply)
{
    auto *c = static_cast<Client *>(proxy);
    Node *answer = make(5);
    if (c->command == "GetDeviceRegistry") {
        Node *watches = make(4);
        watches->items = {text("WATCH-1"), text("WATCH-2")};
        answer->dict.emplace_back("PairedDevicesArray", watches);
    } else if (c->command == "GetValueFromRegistry" && c->gizmo == "WATCH-1") {
        Node *values = make(5);
        if (c->key == "BatteryCurrentCapacity")
            values->dict.emplace_back(c->key, number(61));
        else if (c->key == "BatteryIsCharging")
            values->dict.emplace_back(c->key, truth(true));
        else if (c->key == "DeviceName")
            values->dict.emplace_back(c->key, text("Anna's Apple Watch"));
        answer->dict.emplace_back("RetrieveValueDict", values);
    }
    *reply = answer;
    return 0;
}

// --- libusbmuxd (reached through libimobiledevice) ---
int usbmuxd_read_pair_record(const char *udid, char **data, std::uint32_t *size)
{
    if (!udid)
        return -1;
    *data = duplicate("RECORD");
    *size = 6;
    return 0;
}

// --- libplist ---
void plist_from_memory(const char *data, std::uint32_t size, void **plist)
{
    *plist = nullptr;
    if (size == 6 && std::memcmp(data, "RECORD", 6) == 0) {
        Node *record = make(5);
        record->dict.emplace_back("HostID", text("HOST-1"));
        *plist = record;
    }
}
void *plist_new_dict()
{
    return make(5);
}
void *plist_new_string(const char *s)
{
    return text(s);
}
void plist_dict_set_item(void *dict, const char *key, void *item)
{
    static_cast<Node *>(dict)->dict.emplace_back(key, static_cast<Node *>(item));
}
void *plist_dict_get_item(void *dict, const char *key)
{
    for (auto &[k, v] : static_cast<Node *>(dict)->dict)
        if (k == key)
            return v;
    return nullptr;
}
void plist_dict_new_iter(void *, void **iter)
{
    *iter = std::calloc(1, sizeof(std::size_t));
}
void plist_dict_next_item(void *dict, void *iter, char **key, void **value)
{
    auto *at = static_cast<std::size_t *>(iter);
    const auto &items = static_cast<Node *>(dict)->dict;
    if (*at >= items.size()) {
        *key = nullptr;
        return;
    }
    *key = duplicate(items[*at].first);
    *value = items[*at].second;
    ++*at;
}
std::uint32_t plist_array_get_size(void *array)
{
    return std::uint32_t(static_cast<Node *>(array)->items.size());
}
void *plist_array_get_item(void *array, std::uint32_t i)
{
    return static_cast<Node *>(array)->items.at(i);
}
void plist_free(void *node)
{
    destroy(static_cast<Node *>(node));
}
int plist_get_node_type(void *node)
{
    return static_cast<Node *>(node)->type;
}
void plist_get_string_val(void *node, char **value)
{
    *value = duplicate(static_cast<Node *>(node)->s);
}
void plist_get_uint_val(void *node, std::uint64_t *value)
{
    *value = static_cast<Node *>(node)->u;
}
void plist_get_real_val(void *node, double *value)
{
    *value = static_cast<Node *>(node)->r;
}
void plist_get_bool_val(void *node, std::uint8_t *value)
{
    *value = static_cast<Node *>(node)->b ? 1 : 0;
}

} // extern "C"
