-- Host database on SQLite. The main file holds dual and the sequences; the
-- four schemas are attached files (orvex, orvex_fis, orvex_ger, orvex_fin).
-- Dates are text: 'YYYY-MM-DD' for a day, 'YYYY-MM-DD HH:MM:SS' for a
-- date-time. Foreign keys only within one file: SQLite cannot enforce them
-- across attached databases, and PostgreSQL declares the same set.

create table main.dual (dummy text not null default 'X');
insert into main.dual (dummy) values ('X');

-- Sequence values for nextval('SCHEMA.NAME'); names in lower case.
create table main.sequencia (
    nome  text primary key,
    valor integer not null default 0
);
insert into main.sequencia (nome) values ('orvex_fin.sq_extrato_bancario');
insert into main.sequencia (nome) values ('orvex_fin.sq_extrato_bancario_item');

-- orvex -------------------------------------------------------------------

create table orvex.config_orvex (
    data_inicio_conciliacao text,
    plano_contas_unificado  integer not null default 0
);

create table orvex.orvex_session (
    name    text,
    c_value text,
    n_value numeric
);

create table orvex.clausula_in (
    chave    integer not null,
    numero   numeric,
    data     text,
    caracter text
);
create index orvex.ix_clausula_in_chave on clausula_in (chave);

-- Dates arrive as the library's text (dd/mm/yyyy, maybe with a time); keep
-- them comparable with the date columns.
create trigger orvex.tg_clausula_in_data after insert on clausula_in
when new.data like '__/__/____%'
begin
    update clausula_in
       set data = substr(new.data, 7, 4) || '-' || substr(new.data, 4, 2) || '-' ||
                  substr(new.data, 1, 2) ||
                  case when length(new.data) > 10 then ' ' || trim(substr(new.data, 11)) else '' end
     where rowid = new.rowid;
end;

-- Rights of a user; no row means no restriction.
create table orvex.direito_usuario (
    usuario   text primary key collate nocase,
    no_insert integer,
    no_update integer,
    no_delete integer
);

-- Companies a user may work with; a user without rows may use every company.
create table orvex.empresa_usuario (
    usuario        text not null collate nocase,
    codigo_empresa integer not null,
    primary key (usuario, codigo_empresa)
);

-- User's wording of error texts: the first pattern (by ordem) found in the
-- message, without regard to case, gives the wording.
create table orvex.mensagem_erro_padrao (
    ordem    integer primary key,
    padrao   text not null check (padrao <> ''),
    mensagem text not null
);

-- orvex_fis ---------------------------------------------------------------

create table orvex_fis.empresa (
    codigo_empresa integer primary key,
    razao_social   text not null,
    logotipo       blob
);

create table orvex_fis.filial (
    codigo_empresa        integer not null references empresa (codigo_empresa),
    codigo_empresa_filial integer not null references empresa (codigo_empresa),
    primary key (codigo_empresa, codigo_empresa_filial)
);

create table orvex_fis.conta_contabil (
    codigo_conta_contabil     integer primary key,
    codigo_conta_contabil_pai integer references conta_contabil (codigo_conta_contabil),
    conta                     integer,
    descricao                 text,
    possui_centro_custo       integer not null default 0,
    possui_objeto_custo       integer not null default 0,
    codigo_empresa            integer references empresa (codigo_empresa)
);
create index orvex_fis.ix_conta_contabil_pai on conta_contabil (codigo_conta_contabil_pai);

create table orvex_fis.conta_contabil_objeto_custo (
    codigo_conta_contabil integer not null references conta_contabil (codigo_conta_contabil),
    codigo_objeto_custo   integer not null,
    primary key (codigo_conta_contabil, codigo_objeto_custo)
);

create table orvex_fis.inconsistencia_contabilizacao (
    codigo_empresa integer,
    data           text,
    chave          text,
    especie        text,
    documento      text,
    descricao_erro text
);

-- What the online accounting found and has not yet recorded.
create table orvex_fis.inconsistencia_pendente (
    codigo_empresa integer,
    data           text,
    chave          text,
    especie        text,
    documento      text,
    descricao_erro text
);

-- orvex_ger ---------------------------------------------------------------

create table orvex_ger.objeto_custo (
    codigo_objeto_custo integer primary key,
    descricao           text,
    ativo               integer not null default 1
);

create table orvex_ger.empenho (
    codigo_empenho             integer primary key,
    descricao                  text,
    ativo                      integer not null default 1,
    tipo_empenho_financeiro    integer not null default 1,
    permite_movimento_bancario integer,
    id_conta_contabil          integer
);

create table orvex_ger.empenho_conta (
    codigo_empenho      integer not null references empenho (codigo_empenho),
    codigo_objeto_custo integer not null references objeto_custo (codigo_objeto_custo),
    primary key (codigo_empenho, codigo_objeto_custo)
);

-- orvex_fin ---------------------------------------------------------------

create table orvex_fin.banco (
    codigo_banco integer primary key,
    nome         text not null
);

create table orvex_fin.agencia (
    sequencial_agencia integer primary key,
    codigo_banco       integer not null references banco (codigo_banco),
    codigo_agencia     text not null,
    digito             text,
    nome               text
);

create table orvex_fin.conta_corrente (
    sequencial_conta_corrente  integer primary key,
    sequencial_agencia         integer not null references agencia (sequencial_agencia),
    codigo_empresa             integer not null,
    numero_conta               text not null,
    digito                     text,
    nome                       text,
    ativa                      text not null default 'S',
    formato_conta_arquivo_ofx  text,
    posicao_final_tag_memo_ofx integer
);
create index orvex_fin.ix_conta_corrente_numero on conta_corrente (numero_conta);

create table orvex_fin.parametros (
    codigo_empresa                 integer primary key,
    forma_saldo_sem_cheque_pre     text not null default 'V',
    bloquear_alteracao_extrato_imp integer
);

create table orvex_fin.especie_movimento (
    codigo_especie_movimento text not null primary key,
    descricao                text,
    tipo                     text not null check (tipo in ('D', 'C')),
    compensacao              integer not null default 0
);

create table orvex_fin.historico_bancario (
    codigo_historico_bancario    integer primary key,
    descricao                    text not null,
    gerar_movimento_bancario     integer not null default 0,
    gera_credito_indefinido      integer not null default 0,
    permite_alterar_especie      integer not null default 0,
    permite_alterar_empenho      integer not null default 0,
    permite_alterar_objeto_custo integer not null default 0,
    codigo_especie_movimento     text references especie_movimento (codigo_especie_movimento),
    codigo_empenho               integer,
    codigo_objeto_custo          integer
);

create table orvex_fin.historico_conciliacao_extrato (
    codigo_banco                  integer not null references banco (codigo_banco),
    historico_correspondente      text,
    forma_busca_hist_bancario     integer not null default 0,
    codigo_historico_bancario     integer references historico_bancario (codigo_historico_bancario),
    codigo_historico_bancario_deb integer references historico_bancario (codigo_historico_bancario),
    atualiza_extrato              integer
);

create table orvex_fin.cliente (
    codigo_cliente integer primary key,
    razao_social   text not null
);

create table orvex_fin.extrato_bancario (
    id_extrato_bancario       integer primary key,
    sequencial_conta_corrente integer not null
        references conta_corrente (sequencial_conta_corrente),
    data_criacao              text,
    usuario_criacao           text,
    data_movimento            text not null,
    situacao                  text not null default 'A' check (situacao in ('A', 'D', 'C')),
    origem                    text,
    data_conciliacao          text,
    usuario_conciliacao       text,
    arquivo_importado         blob,
    unique (sequencial_conta_corrente, data_movimento)
);

create trigger orvex_fin.tg_extrato_bancario_criacao after insert on extrato_bancario
when new.data_criacao is null or new.usuario_criacao is null
begin
    update extrato_bancario
       set data_criacao = coalesce(new.data_criacao, sysdate()),
           usuario_criacao = coalesce(new.usuario_criacao, usuario())
     where id_extrato_bancario = new.id_extrato_bancario;
end;

create table orvex_fin.extrato_bancario_item (
    id_extrato_bancario_item  integer primary key,
    id_extrato_bancario       integer not null
        references extrato_bancario (id_extrato_bancario) on delete cascade,
    codigo_historico_bancario integer,
    documento                 text,
    valor                     numeric,
    id_movimento_gerado       integer,
    codigo_especie_movimento  text,
    codigo_objeto_custo       integer,
    codigo_empenho            integer,
    codigo_cliente            integer,
    origem                    text
);
create index orvex_fin.ix_extrato_bancario_item_extrato on extrato_bancario_item (id_extrato_bancario);

create table orvex_fin.movimento_bancario (
    sequencial_movimento_bancario integer primary key,
    sequencial_conta_corrente     integer not null
        references conta_corrente (sequencial_conta_corrente),
    codigo_especie_movimento      text not null
        references especie_movimento (codigo_especie_movimento),
    codigo_historico              integer,
    documento                     text,
    situacao                      text not null default 'A',
    data                          text not null,
    data_conciliacao              text,
    data_vencimento               text,
    valor                         numeric not null
);
create index orvex_fin.ix_movimento_bancario_conta_data
    on movimento_bancario (sequencial_conta_corrente, data);

create table orvex_fin.saldo_conta (
    sequencial_conta_corrente integer not null
        references conta_corrente (sequencial_conta_corrente),
    data                      text not null,
    valor_debito              numeric not null default 0,
    valor_credito             numeric not null default 0,
    primary key (sequencial_conta_corrente, data)
);

create table orvex_fin.estorno_pagamento (
    id_movimento_estornado integer not null
        references movimento_bancario (sequencial_movimento_bancario),
    data                   text not null
);

create table orvex_fin.log_conciliacao (
    codigo_historico_extrato   integer,
    codigo_historico_movimento integer,
    valor_extrato              numeric,
    valor_movimento            numeric,
    documento_extrato          text,
    documento_movimento        text
);

-- Wording of the errors every host shows alike.
insert into orvex.mensagem_erro_padrao (ordem, padrao, mensagem) values
    (10, 'UNIQUE constraint failed', 'Registro já cadastrado!'),
    (11, 'duplicate key value', 'Registro já cadastrado!'),
    (20, 'FOREIGN KEY constraint failed', 'Registro relacionado a outros dados. Operação não permitida!'),
    (21, 'violates foreign key constraint', 'Registro relacionado a outros dados. Operação não permitida!'),
    (30, 'NOT NULL constraint failed', 'Campo obrigatório não informado!'),
    (31, 'violates not-null constraint', 'Campo obrigatório não informado!'),
    (40, 'database is locked', 'Registro em uso por outro usuário. Tente novamente.'),
    (41, 'deadlock detected', 'Registro em uso por outro usuário. Tente novamente.'),
    (50, 'server closed the connection', 'A conexão com o banco de dados foi perdida!'),
    (51, 'no connection to the server', 'A conexão com o banco de dados foi perdida!');
