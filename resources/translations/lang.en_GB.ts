<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
    <message id="NOT_SET">
        <source>NOT_SET</source>
        <translation>Not set</translation>
    </message>
    <message id="PL5_BAR">
        <source>PL5_BAR</source>
        <translation>bar</translation>
    </message>
    <message id="PL5_PSI">
        <source>PL5_PSI</source>
        <translation>psi</translation>
    </message>
</context>
</TS>
