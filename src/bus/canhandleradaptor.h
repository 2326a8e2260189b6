/*
 * Declares the D-Bus adaptor that publishes the CanHandler interface on the object it is attached
 * to. Callers see the introspection text in the class info. Each slot's name and argument types
 * must therefore agree with its method entry there, and each signal with its signal entry. Calls
 * arriving over D-Bus reach the slots, which forward to the parent by name. The parent's signals
 * with the same signatures go out as the four interface signals.
 */
#pragma once

#include "bus/canhandlertypes.h"

#include <QByteArray>
#include <QDBusAbstractAdaptor>
#include <QList>

// Server side of "nl.kvo.qx.plugins.CanHandler": each method calls the parent
// object's method of the same name, and the parent's like-named signals are
// relayed. The program itself never serves this interface; its stand-in does.
class CanHandlerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "nl.kvo.qx.plugins.CanHandler")
    Q_CLASSINFO("D-Bus Introspection", ""
"  <interface name=\"nl.kvo.qx.plugins.CanHandler\">\n"
"    <signal name=\"OnDeviceOperational\">\n"
"      <arg direction=\"out\" type=\"y\" name=\"Canline\"/>\n"
"      <arg direction=\"out\" type=\"y\" name=\"nodeID\"/>\n"
"    </signal>\n"
"    <signal name=\"OnDeviceLost\">\n"
"      <arg direction=\"out\" type=\"y\" name=\"Canline\"/>\n"
"      <arg direction=\"out\" type=\"y\" name=\"nodeID\"/>\n"
"    </signal>\n"
"    <signal name=\"ParameterChanged\"/>\n"
"    <signal name=\"CanHandlerReset\"/>\n"
"    <method name=\"GetCanByte\">\n"
"      <arg direction=\"in\" type=\"i\" name=\"lineid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"nodeid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"objectid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"subid\"/>\n"
"      <arg direction=\"out\" type=\"i\" name=\"data\"/>\n"
"    </method>\n"
"    <method name=\"GetCanData\">\n"
"      <arg direction=\"in\" type=\"i\" name=\"lineid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"nodeid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"objectid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"subid\"/>\n"
"      <arg direction=\"out\" type=\"ay\" name=\"data\"/>\n"
"    </method>\n"
"    <method name=\"GetCanOctet\">\n"
"      <arg direction=\"in\" type=\"i\" name=\"lineid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"nodeid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"objectid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"subid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"length\"/>\n"
"      <arg direction=\"out\" type=\"ay\" name=\"data\"/>\n"
"    </method>\n"
"    <method name=\"GetKnownNodes\">\n"
"      <arg direction=\"in\" type=\"i\" name=\"lineid\"/>\n"
"      <arg direction=\"in\" type=\"b\" name=\"withoutownnodeid\"/>\n"
"      <arg direction=\"out\" type=\"ay\" name=\"nodeids\"/>\n"
"    </method>\n"
"    <method name=\"GetOwnNodeId\">\n"
"      <arg direction=\"in\" type=\"i\" name=\"lineid\"/>\n"
"      <arg direction=\"out\" type=\"i\" name=\"nodeid\"/>\n"
"    </method>\n"
"    <method name=\"IsCanOperational\">\n"
"      <arg direction=\"in\" type=\"i\" name=\"lineid\"/>\n"
"      <arg direction=\"out\" type=\"b\" name=\"status\"/>\n"
"    </method>\n"
"    <method name=\"SetCanData\">\n"
"      <arg direction=\"in\" type=\"i\" name=\"lineid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"nodeid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"objectid\"/>\n"
"      <arg direction=\"in\" type=\"i\" name=\"subid\"/>\n"
"      <arg direction=\"in\" type=\"ay\" name=\"data\"/>\n"
"      <arg direction=\"out\" type=\"i\" name=\"numbytes\"/>\n"
"    </method>\n"
"    <method name=\"GetMultipleCanData\">\n"
"      <arg direction=\"in\" type=\"a(iiii)\" name=\"Info\"/>\n"
"      <annotation value=\"QList&lt;GetMultipleCanDataCommand&gt;\" name=\"org.qtproject.QtDBus.QtTypeName.In0\"/>\n"
"      <arg direction=\"in\" type=\"y\" name=\"AccessLevel\"/>\n"
"      <arg direction=\"out\" type=\"a(iay)\"/>\n"
"      <annotation value=\"QList&lt;GetMultipleCanDataReturnData&gt;\" name=\"org.qtproject.QtDBus.QtTypeName.Out0\"/>\n"
"    </method>\n"
"    <method name=\"SetMultipleCanData\">\n"
"      <arg direction=\"in\" type=\"a(iiiiay)\" name=\"Info\"/>\n"
"      <annotation value=\"QList&lt;SetMultipleCanDataCommand&gt;\" name=\"org.qtproject.QtDBus.QtTypeName.In0\"/>\n"
"      <arg direction=\"in\" type=\"y\" name=\"AccessLevel\"/>\n"
"      <arg direction=\"out\" type=\"ai\"/>\n"
"      <annotation value=\"QList&lt;int&gt;\" name=\"org.qtproject.QtDBus.QtTypeName.Out0\"/>\n"
"    </method>\n"
"  </interface>\n"
        "")
public:
    // The adaptor attaches to `parent` and forwards every slot call to it. The constructor also
    // registers the structure types, so the list arguments of the two multiple-access methods can
    // be demarshalled.
    explicit CanHandlerAdaptor(QObject *parent);
    ~CanHandlerAdaptor() override;

public slots:
    // Each slot's D-Bus signature follows from its C++ types: int is 'i', bool 'b', QByteArray
    // 'ay' and uchar 'y'. The parent must offer an invokable member with the same name and
    // argument types, or the slot returns its preset value.
    int GetCanByte(int lineid, int nodeid, int objectid, int subid);
    QByteArray GetCanData(int lineid, int nodeid, int objectid, int subid);
    QByteArray GetCanOctet(int lineid, int nodeid, int objectid, int subid, int length);
    QByteArray GetKnownNodes(int lineid, bool withoutownnodeid);
    int GetOwnNodeId(int lineid);
    bool IsCanOperational(int lineid);
    int SetCanData(int lineid, int nodeid, int objectid, int subid, const QByteArray &data);
    // Info arrives as an array of (iiii) addresses and AccessLevel as one byte. The returned list
    // is whatever the parent returns, passed on unchanged.
    QList<GetMultipleCanDataReturnData> GetMultipleCanData(const QList<GetMultipleCanDataCommand> &Info,
                                                           uchar AccessLevel);
    // Each SetMultipleCanDataCommand carries its address and bytes as (iiiiay). The returned ints
    // come from the parent unchanged.
    QList<int> SetMultipleCanData(const QList<SetMultipleCanDataCommand> &Info, uchar AccessLevel);

signals:
    // Relayed from the parent's signal of the same signature. The uchar arguments go out as D-Bus
    // bytes, matching the 'y' entries of the introspection text.
    void OnDeviceOperational(uchar Canline, uchar nodeID);
    void OnDeviceLost(uchar Canline, uchar nodeID);
    // Argument-less notifications, relayed from the parent like the two signals above.
    void ParameterChanged();
    void CanHandlerReset();
};
