<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A language whose dictionary translation carries the old two-letter code. -->
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="NOT_SET">
        <source>NOT_SET</source>
        <translation>Non impostato</translation>
    </message>
</context>
</TS>
