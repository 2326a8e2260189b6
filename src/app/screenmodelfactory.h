#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class DataModel;
class IFunctionUnit;
class INode;

// Makes the data models of screens that live in the screen layers above
// this one, by the model's class name, so that menu rows here can open
// them. Those layers register their makers at start-up
// (registerEditorScreenModels, registerServiceScreenModels). GUI thread only.
class ScreenModelFactory
{
public:
    using Maker = std::function<std::shared_ptr<DataModel>()>;
    using UnitMaker = std::function<std::shared_ptr<DataModel>(IFunctionUnit *)>;
    using NodeMaker = std::function<std::shared_ptr<DataModel>(INode *)>;

    static ScreenModelFactory &instance();
    ScreenModelFactory(const ScreenModelFactory &) = delete;
    ScreenModelFactory &operator=(const ScreenModelFactory &) = delete;

    // A later maker of the same name replaces the earlier one.
    void registerModel(const QString &className, Maker maker);
    void registerUnitModel(const QString &className, UnitMaker maker);
    void registerNodeModel(const QString &className, NodeMaker maker);

    // A new model, shared; null, with an error logged, when no maker of
    // that name and kind is registered.
    std::shared_ptr<DataModel> create(const QString &className) const;
    std::shared_ptr<DataModel> createForUnit(const QString &className, IFunctionUnit *functionUnit) const;
    std::shared_ptr<DataModel> createForNode(const QString &className, INode *node) const;

    // Forgets every maker.
    void resetForTesting();

private:
    ScreenModelFactory() = default;

    QHash<QString, Maker> m_makers;
    QHash<QString, UnitMaker> m_unitMakers;
    QHash<QString, NodeMaker> m_nodeMakers;
};
