<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
    <message id="NOT_SET">
        <source>NOT_SET</source>
        <translation>Not set</translation>
    </message>
</context>
</TS>
